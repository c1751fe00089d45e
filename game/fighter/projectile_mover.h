// ProjectileMover: a character's skill projectile. Flies along its forward, stops dead on whatever it
// touches except a bomb (which it destroys on the way), and lands a heavy magic stun on a fighter.
// ProjectilesThrower: an object held at a spawn point until an animation event throws it: the event
// "ThrowProjectile" of the animator on the thrower's object, or of the nearest one above it (a thrower
// on a model's hand hears the model's clips).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/vector.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class ProjectileMover : public engine::Behaviour<ProjectileMover> {
 public:
  static constexpr float kLifeSeconds = 5.0f;

  float speed = 15.0f;
  float hitOffset = 0.0f;
  bool UseFirePointRotation = false;
  engine::Vector3 rotationOffset;
  engine::Ref<engine::GameObject> hit;
  engine::Ref<engine::GameObject> flash;
  engine::Ref<engine::Rigidbody> rb;
  std::vector<engine::Ref<engine::GameObject>> Detached;
  bool isStopMove = false;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(engine::Collision& collision) override;

  // Bursts into the match's explosion effect and goes.
  void Explosion();

 private:
  bool exploded_ = false;  // two meeting projectiles both report the contact
};

class ProjectilesThrower : public engine::Behaviour<ProjectilesThrower> {
 public:
  engine::Ref<engine::Transform> projectileSpawnParent;
  engine::Ref<engine::GameObject> projectile;
  float impulsePower = 100.0f;

  void Awake() override;
  void Start() override;
  void ThrowProjectile();
};

}  // namespace game
