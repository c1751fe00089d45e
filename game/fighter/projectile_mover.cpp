/*
 * Drives skill projectiles through the air, settles what each contact does, and launches held
 * objects as physics bodies. A projectile's Start caches the body that FixedUpdate steers; a
 * contact zeroes the speed, which ends that steering, and exploded_ keeps a projectile from ending
 * twice. A thrower subscribes to its animation event in Awake, places the held object in Start,
 * and detaches and pushes it when the event arrives.
 */
#include "game/fighter/projectile_mover.h"

#include "engine/anim/animation_event.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/fighter/exploding_projectile.h"
#include "game/fighter/match_link.h"
#include "game/fighter/player.h"

namespace game {

namespace {

using engine::Quaternion;
using engine::Vector3;

// How long a flash plays: its own particle system's cycle, else its first child's.
float FlashDuration(engine::GameObject& fx) {
  if (auto* ps = fx.GetComponent<engine::ParticleSystem>()) return ps->duration;
  engine::Transform* t = fx.transform();
  if (t->childCount() > 0)
    if (auto* ps = t->GetChild(0)->gameObject()->GetComponent<engine::ParticleSystem>()) return ps->duration;
  return 0.0f;
}

engine::GameObject* ExplosionTemplate() {
  return RunningMatch() ? RunningMatch()->explosionEffect.get() : nullptr;
}

}  // namespace

void ProjectileMover::Start() {
  rb = GetComponent<engine::Rigidbody>();
  if (flash) {
    const Vector3 along = transform()->forward();
    engine::GameObject* fx = engine::Instantiate(*flash, transform()->position(), Quaternion::identity());
    // A near-zero forward has no direction to turn to, so the flash then keeps its identity
    // rotation.
    if (along.sqrMagnitude() > 1e-6f) fx->transform()->SetRotation(Quaternion::LookRotation(along));
    engine::Destroy(fx, FlashDuration(*fx));
  }
  // Caps the life of a projectile that hits nothing, or that stopped on something other than a
  // fighter.
  engine::Destroy(gameObject(), kLifeSeconds);
}

void ProjectileMover::FixedUpdate() {
  // At speed 0 the velocity is left alone, so the collision handler clears it itself.
  if (speed == 0.0f || !rb) return;
  rb->velocity = isStopMove ? Vector3::zero() : transform()->forward() * speed;
}

void ProjectileMover::OnCollisionEnter(engine::Collision& collision) {
  if (exploded_ || !collision.gameObject) return;
  engine::GameObject& other = *collision.gameObject;
  auto* bomb = other.GetComponent<ECExplodingProjectile>();
  if (!bomb) {
    if (rb) {
      rb->constraints = engine::RigidbodyConstraints::FreezeAll;
      rb->velocity = Vector3::zero();
    }
    speed = 0.0f;
  }
  if (other.CompareTag("Player")) {
    if (Player* p = other.GetComponent<Player>()) {
      (p->isGuarding ? p->isHandleGuardSkillStun : p->isHandleDamageSkillStun) = true;
      if (engine::GameObject* fx = ExplosionTemplate())
        engine::Instantiate(*fx, p->transform()->position(), Quaternion::identity(), p->transform());
    }
    // Set before Destroy, so a further contact report cannot stun a fighter again.
    exploded_ = true;
    engine::Destroy(gameObject());
  } else if (other.CompareTag("FX")) {
    if (auto* mover = other.GetComponent<ProjectileMover>()) {
      // Each bursts at its own position. The other's report of the same contact then finds
      // exploded_ set and returns.
      Explosion();
      mover->Explosion();
    } else if (bomb) {
      bomb->DestroyObject();
    }
  }
}

void ProjectileMover::Explosion() {
  if (exploded_) return;
  exploded_ = true;
  if (engine::GameObject* fx = ExplosionTemplate())
    engine::Instantiate(*fx, transform()->position(), Quaternion::identity());
  engine::Destroy(gameObject());
}

void ProjectilesThrower::Awake() {
  if (auto* animator = gameObject()->GetComponentInParent<engine::Animator>())
    animator->AddEventHandler("ThrowProjectile", *this,
                              [this](const engine::AnimationEvent&) { ThrowProjectile(); });
}

void ProjectilesThrower::Start() {
  // The held object is placed once; ThrowProjectile does not replace it, so a later event does
  // nothing if the parent has no other child.
  if (projectile && projectileSpawnParent) engine::Instantiate(*projectile, projectileSpawnParent.get());
}

void ProjectilesThrower::ThrowProjectile() {
  if (!projectileSpawnParent || projectileSpawnParent->childCount() == 0) return;
  engine::Transform* thrown = projectileSpawnParent->GetChild(0);
  thrown->SetParent(nullptr);
  if (auto* body = thrown->gameObject()->GetComponent<engine::Rigidbody>()) {
    // A kinematic body ignores forces, so it is released before the impulse.
    body->isKinematic = false;
    body->useGravity = true;
    body->AddForce(thrown->forward() * impulsePower, engine::ForceMode::Impulse);
  }
}

}  // namespace game
