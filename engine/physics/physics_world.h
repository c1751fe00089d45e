// PhysicsWorld: the engine system that owns the enabled rigid bodies and colliders. Each physics step
// it integrates the bodies, then finds contacts, pushes dynamic bodies out of static and kinematic
// colliders and dispatches OnTriggerEnter / Stay / Exit and OnCollisionEnter.
//
// Callbacks go to every component of the collider's object and, when the collider sits on a child,
// of the attached Rigidbody's object; each side receives the other collider. Like the engine users
// expect, disabled components receive them too; hidden or destroyed objects do not. A collider that is
// hidden or disabled leaves its trigger pairs with OnTriggerExit at the next step; one whose object is
// destroyed leaves them silently. Pairs are visited in registration order, so identical runs fire
// identical callbacks.
#pragma once

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/math/vector.h"

namespace engine {

class Collider;
class Rigidbody;
namespace physics_detail {
struct State;
}

class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The physics of the running engine, or nullptr when none was added.
  static PhysicsWorld* Current();

  Vector3 gravity() const;
  void SetGravity(Vector3 g);

  // Queries see collider poses as of the last physics step, registration or SyncTransforms (outside a
  // frame they always re-read them). With auto-sync on, every query re-reads all transforms first.
  bool autoSyncTransforms() const;
  void SetAutoSyncTransforms(bool on);
  void SyncTransforms();

  void PhysicsStep(float stepSeconds) override;

  int colliderCount() const;
  int rigidbodyCount() const;

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class Physics;
  friend class Physics2D;
  void Register(Collider& c);
  void Unregister(Collider& c);
  void Register(Rigidbody& rb);
  void Unregister(Rigidbody& rb);
  // Syncs first when the caller's query would otherwise see stale poses.
  physics_detail::State& StateForQuery();

  std::unique_ptr<physics_detail::State> state_;
};

}  // namespace engine
