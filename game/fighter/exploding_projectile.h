// ECExplodingProjectile: a fire bomb. Flies straight at the speed it had 0.05 s after launch, sweeps the
// path of each physics step for what it passed through, and raises the light magic hit on a fighter.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/vector.h"
#include "engine/core/object.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class ECExplodingProjectile : public engine::Behaviour<ECExplodingProjectile> {
 public:
  // Missile mode homes on the first object carrying this tag, unless its thrower names the target (a
  // fighter's bomb homes on the opponent).
  static constexpr const char* kMissileTargetTag = "Player";
  // Bombs stop accelerating and start flying straight this long after launch.
  static constexpr float kSettleSeconds = 0.05f;

  engine::Ref<engine::GameObject> impactPrefab;
  engine::Ref<engine::GameObject> explosionPrefab;
  float thrust = 0.0f;
  engine::Ref<engine::Rigidbody> thisRigidbody;
  engine::Ref<engine::GameObject> particleKillGroup;
  engine::Ref<engine::Collider> thisCollider;
  bool LookRotation = true;
  bool Missile = false;
  engine::Ref<engine::Transform> missileTarget;
  float projectileSpeed = 0.0f;
  float projectileSpeedMultiplier = 0.0f;
  bool ignorePrevRotation = false;
  bool explodeOnTimer = false;
  float explosionTimer = 0.0f;
  float timer = 0.0f;
  engine::Vector3 previousPosition;
  bool isStopMove = false;
  engine::Vector3 firstVelocity;
  bool onceTime = true;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(engine::Collision& collision) override;

  // Bursts where it is and goes (the beam and skill projectiles use this).
  void DestroyObject();

 private:
  void CheckCollision(engine::Vector3 prevPos);
  // Hit rules shared by the sweep and the physical contact; false when the other object is ignored.
  void HitFighterPart(engine::GameObject& other, bool viaRootCollider);
  void Impact(engine::Vector3 point, engine::Vector3 normal, bool turned);

  bool parked_ = false;  // a missile that hit: waits out its removal without moving
};

}  // namespace game
