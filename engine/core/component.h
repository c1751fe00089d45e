// Component: behaviour attached to a GameObject, with the engine's lifecycle hooks.
//
// Derive through Behaviour<Self> so Instantiate can copy the component:
//   class Spinner : public engine::Behaviour<Spinner> { void Update() override; float speed = 15; };
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/coro/scheduler.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Collision;

class Component : public Object {
 public:
  Component() = default;
  // Copies the settings a scene gives a component (`enabled` and the derived fields), not its place.
  Component(const Component& other);
  ~Component() override;

  virtual std::unique_ptr<Component> Clone() const = 0;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const;

  bool enabled() const { return enabled_; }
  // Turns Update / FixedUpdate / LateUpdate on or off; OnEnable / OnDisable fire on change.
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  // Starts a timed sequence owned by this component; it dies with the object's destroy or
  // deactivation (not with SetEnabled(false)). Returns an empty handle on an inactive object.
  SequenceHandle StartSequence(Sequence seq);
  void StopSequence(const SequenceHandle& handle);
  void StopAllSequences();
  // Stops what `field` holds, starts `seq`, keeps the new handle in `field`.
  void Restart(SequenceHandle& field, Sequence seq);

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(Collision&) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationQuit() {}

  // Drawing only (cameras, scrolling textures, spinning props, particles): nothing the simulation reads
  // depends on its frame hooks, so a simulation-only world never calls them.
  virtual bool ViewOnly() const { return false; }

  // Which of Update / FixedUpdate / LateUpdate this component has, so the frame calls only those.
  enum FrameHook : uint8_t { kUpdateHook = 1, kFixedUpdateHook = 2, kLateUpdateHook = 4, kAllFrameHooks = 7 };
  virtual uint8_t FrameHooks() const { return kAllFrameHooks; }

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroyPending_ = false;
  bool tornDown_ = false;
};

namespace detail {
// A hook counts as overridden unless `&D::hook` plainly names Component's own empty one; a hook we
// cannot see (declared private) counts as overridden too.
#define QUILLFEN_HOOK_BIT(hook, bit)                                                         \
  if constexpr (requires { &D::hook; }) {                                                    \
    if constexpr (!std::is_same_v<decltype(&D::hook), void (Component::*)()>) mask |= (bit); \
  } else {                                                                                   \
    mask |= (bit);                                                                           \
  }
template <class D>
consteval uint8_t FrameHooksOf() {
  uint8_t mask = 0;
  QUILLFEN_HOOK_BIT(Update, Component::kUpdateHook)
  QUILLFEN_HOOK_BIT(FixedUpdate, Component::kFixedUpdateHook)
  QUILLFEN_HOOK_BIT(LateUpdate, Component::kLateUpdateHook)
  return mask;
}
#undef QUILLFEN_HOOK_BIT
}  // namespace detail

// Gives a component its Clone() through its copy constructor, and tells the frame which of the
// per-frame hooks it overrides.
template <class Derived, class Base = Component>
class Behaviour : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  uint8_t FrameHooks() const override { return detail::FrameHooksOf<Derived>(); }
};

}  // namespace engine
