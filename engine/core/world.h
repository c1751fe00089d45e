// World: owns every live object of the running scenes and of the templates, runs their lifecycle, and
// answers the global look-ups. The free functions at the bottom are the API components use.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector.h"
#include "engine/core/transform.h"
#include "engine/coro/scheduler.h"

namespace engine {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of the running engine.
  static World& Current();
  static World* CurrentOrNull();

  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  // A template root: kept outside the running scene; no hook of it or its children ever runs.
  GameObject* CreatePrefab(std::string name);
  // Deep copy of `original` with its components into the running scene. Refs inside the copied tree
  // that pointed into the original point into the copy. Awake runs before this returns.
  GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays,
                          std::optional<Vector3> position, std::optional<Quaternion> rotation);
  void Destroy(GameObject* go, float delay = 0.0f);
  void Destroy(Component* c, float delay = 0.0f);
  void DontDestroyOnLoad(GameObject* go);

  // While a build scope is open, new components wake only when the outermost scope closes, so a
  // builder can set their fields first (as a scene file would).
  void BeginBuild();
  void EndBuild();

  // Live runtime objects in creation order (templates excluded).
  std::vector<GameObject*> Objects(bool includeInactive) const;
  std::vector<GameObject*> RootObjects() const;
  // In creation order. Each type asked for keeps an index of its components, kept up to date as
  // components come and go, so a frame that asks does not cast every component of the scene.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const TypeIndex::Entry& e : IndexOf<T>().entries) {
      if (e.component->destroyPending_) continue;
      if (!includeInactive && !e.component->gameObject()->activeInHierarchy()) continue;
      out.push_back(static_cast<T*>(e.typed));
    }
    return out;
  }
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  GameObject* Find(const std::string& name) const;

  Scheduler& scheduler() { return scheduler_; }

  // A simulation-only world (headless play) skips the frame hooks of view-only components; their
  // Awake, Start and the rest still run, so switching back shows them as they are.
  void SetSimulationOnly(bool value);
  bool simulationOnly() const { return simulationOnly_; }

  // Frame steps, called by the Engine.
  void RunPendingStarts();
  void CallHook(void (Component::*hook)());
  void CallApplicationPause(bool paused);
  // Runs due timed destroys and every pending destroy, with their OnDisable / OnDestroy.
  void FlushDestroys(double now);
  // Destroys everything of the running scene except objects kept across loads.
  void UnloadScene();
  // Destroys every object, kept ones and templates included, with their hooks (engine shutdown).
  void DestroyAll();

  // Bookkeeping hooks used by GameObject / Transform / Component.
  static void OnParentChanged(GameObject& go);
  void OnAttached(Component& c);
  void OnActiveChanged(GameObject& go);
  void OnEnabledChanged(Component& c);

 private:
  // The runtime components of one type, in creation order, with the cast already made.
  struct TypeIndex {
    struct Entry {
      Component* component;
      void* typed;
    };
    void* (*cast)(Component*);
    std::vector<Entry> entries;
    void Offer(Component* c) {
      if (void* typed = cast(c)) entries.push_back({c, typed});
    }
  };
  static size_t NextTypeIndexId();
  template <class T>
  const TypeIndex& IndexOf() const {
    static const size_t id = NextTypeIndexId();
    if (id >= typeIndexes_.size()) typeIndexes_.resize(id + 1);
    std::unique_ptr<TypeIndex>& index = typeIndexes_[id];
    if (!index) {
      index = std::make_unique<TypeIndex>();
      index->cast = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
      for (Component* c : components_) index->Offer(c);
    }
    return *index;
  }

  void Register(GameObject& go);
  void AddFrameHooks(Component& c);
  void Refresh(GameObject& go);
  void RefreshSubtree(GameObject& go);
  void Wake(Component& c);
  void Sleep(Component& c);
  void MarkDestroy(GameObject& go);
  void Teardown(GameObject& go);
  void Teardown(Component& c);
  GameObject* Copy(const GameObject& original, Transform* parent, std::vector<GameObject*>& created);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<GameObject>> prefabs_;
  std::vector<Component*> components_;  // runtime components in creation order: the hook order
  mutable std::vector<std::unique_ptr<TypeIndex>> typeIndexes_;  // by NextTypeIndexId, made on first use
  // The same order, only those that have the hook: most components of a scene have none.
  std::vector<Component*> updateHooks_, fixedUpdateHooks_, lateUpdateHooks_;
  std::vector<Component*> startQueue_;
  // Something that can let a queued Start run has changed since the queue was last looked at.
  bool startsDue_ = false;
  std::vector<GameObject*> builtObjects_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingComponentDestroy_;
  struct Timed {
    Ref<Object> target;
    bool isGameObject;
    double dueTime;
  };
  void AddTimedDestroy(Timed timed);
  static constexpr double kNeverDue = std::numeric_limits<double>::infinity();
  std::vector<Timed> timedDestroys_;
  double earliestTimedDestroy_ = kNeverDue;  // no later than any entry's due time
  int buildDepth_ = 0;
  bool simulationOnly_ = false;
  Scheduler scheduler_;
};

// --- The API components use. -------------------------------------------------------------------------

GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
GameObject* CreatePrefab(std::string name);
// Copy keeping the original's local pose, as a root of the running scene.
GameObject* Instantiate(const GameObject& original);
// Copy under `parent`, keeping the original's local pose relative to it.
GameObject* Instantiate(const GameObject& original, Transform* parent);
// Copy placed at a world position and rotation, optionally under `parent`.
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// Copies the object that holds `c` and returns the matching component of the copy.
template <class T>
T* Instantiate(const T& c, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
  GameObject* copy = Instantiate(*c.gameObject(), position, rotation, parent);
  auto mine = c.gameObject()->template GetComponents<T>();
  auto theirs = copy->GetComponents<T>();
  for (size_t i = 0; i < mine.size(); ++i)
    if (mine[i] == &c) return theirs[i];
  return nullptr;
}
// Deferred to the end of the frame (or `delay` scaled seconds later).
void Destroy(GameObject* go, float delay = 0.0f);
void Destroy(Component* c, float delay = 0.0f);
void DontDestroyOnLoad(GameObject* go);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::Current().FindObjectsOfType<T>(includeInactive);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  auto all = World::Current().FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}
GameObject* FindWithTag(const std::string& tag);
std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
// A shown object by name anywhere in the running scene.
GameObject* FindGameObject(const std::string& name);

}  // namespace engine
