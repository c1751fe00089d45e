// GameObject: a named, tagged node of the scene tree that holds a Transform and components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class Component;
class Transform;
class World;

class GameObject : public Object {
 public:
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  ~GameObject() override;

  Transform* transform() const { return transform_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Shows or hides the object and its subtree: OnEnable / OnDisable fire, sequences of a hidden
  // subtree stop, and the first showing of a never-shown object wakes it (Awake).
  void SetActive(bool value);
  bool CompareTag(const std::string& t) const { return tag == t; }
  // True for templates: objects kept outside the running scene that no hook ever reaches.
  bool isPrefab() const { return prefab_; }
  bool isDestroyed() const { return destroyPending_; }

  // Adds a component of type T built from `args`. In a running scene it wakes at once (Awake, then
  // OnEnable if shown); while a scene or template is being built it wakes when the build ends.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth-first from this object; skips hidden objects unless `includeInactive`.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  GameObject(World& world, std::string name, bool prefab, bool withTransform);
  void Attach(std::unique_ptr<Component> c);
  void VisitSubtree(const std::function<void(GameObject&)>& fn);

  World* world_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool prefab_ = false;
  bool persistent_ = false;  // survives scene loads
  bool destroyPending_ = false;
  bool tornDown_ = false;  // OnDestroy ran; deleted at the end of this flush
};

}  // namespace engine

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
}  // namespace engine
