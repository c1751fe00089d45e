/*
 * Ties a collider's enabled state to its membership in the current physics world; its body and
 * bounds are worked out from the scene on every call, so they need no registration.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_internal.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const { return gameObject()->GetComponentInParent<Rigidbody>(); }

Bounds Collider::bounds() const {
  physics_detail::Aabb box = physics_detail::MakeShape(*this).aabb;
  return Bounds::FromMinMax(box.lo, box.hi);
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current())
    world->Register(*this);
  else
    physics_detail::WarnMissingWorld();
}

void Collider::OnDisable() {
  // With no current world there is nothing to leave, so this stays silent.
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Unregister(*this);
}

}  // namespace engine
