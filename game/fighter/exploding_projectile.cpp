/*
 * Carries a bomb from launch to impact. Each physics step fixes or steers its velocity, then
 * sweeps from the last position to the current one, while Update advances the timer that both the
 * settling and the timed explosion read. Hits arrive by two routes, the sweep and the engine's
 * contact callback, and both pass through HitFighterPart and then Impact. A missile that has hit
 * sets parked_, which shuts both routes.
 */
#include "game/fighter/exploding_projectile.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/fighter/player.h"

namespace game {

namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kMissileLinger = 5.0f;

// The rotation that turns world up onto `normal`.
Quaternion UpTo(Vector3 normal) {
  const Vector3 n = normal.normalized();
  if (n == Vector3::zero()) return Quaternion::identity();
  // Rounding can push the dot product just past 1, where acos gives NaN. A normal of (1, 0, 0)
  // gives d = 0 and the axis (0, 0, -1): a 90 degree turn.
  const float d = engine::Mathf::Clamp(Vector3::Dot(Vector3::up(), n), -1.0f, 1.0f);
  Vector3 axis = Vector3::Cross(Vector3::up(), n);
  // Parallel vectors give no usable axis: a normal pointing up needs no turn, one pointing down
  // takes a half turn about right.
  if (axis.sqrMagnitude() < 1e-8f) {
    if (d > 0.0f) return Quaternion::identity();
    axis = Vector3::right();
  }
  return Quaternion::AngleAxis(std::acos(d) * engine::Mathf::Rad2Deg, axis);
}

// Climbs exactly `levels` parents and looks for a Player only there; null when the hierarchy ends
// sooner.
Player* FighterAbove(engine::GameObject& go, int levels) {
  engine::Transform* t = go.transform();
  for (int i = 0; i < levels && t; ++i) t = t->parent();
  return t ? t->gameObject()->GetComponent<Player>() : nullptr;
}

void RaiseLightMagicHit(Player& p) {
  (p.isGuarding ? p.isHandleGuardSkillNormal : p.isHandleDamageSkillNormal) = true;
}

}  // namespace

void ECExplodingProjectile::Awake() {
  thisRigidbody = GetComponent<engine::Rigidbody>();
  thisCollider = GetComponent<engine::Collider>();
  if (Missile)
    if (engine::GameObject* t = engine::World::Current().FindWithTag(kMissileTargetTag))
      missileTarget = t->transform();
}

// Without this the first sweep would start at the field's initial value instead of the launch
// point.
void ECExplodingProjectile::Start() { previousPosition = transform()->position(); }

void ECExplodingProjectile::Update() {
  timer += engine::Time::deltaTime();
  if (explodeOnTimer && timer >= explosionTimer) {
    if (explosionPrefab)
      engine::Instantiate(*explosionPrefab, transform()->position(), Quaternion::identity());
    engine::Destroy(gameObject());
  }
}

void ECExplodingProjectile::FixedUpdate() {
  if (parked_) return;
  engine::Rigidbody* rb = thisRigidbody.get();
  // Runs once: the velocity reached by now is kept and written back in later steps.
  if (onceTime && timer >= kSettleSeconds) {
    if (rb) firstVelocity = rb->velocity;
    onceTime = false;
  }
  if (Missile && missileTarget && rb) {
    // Compounds per physics step: a speed of 100 with a multiplier of 0.1 becomes 110, then 121.
    projectileSpeed += projectileSpeed * projectileSpeedMultiplier;
    const Vector3 to = missileTarget->position() - transform()->position();
    if (to.sqrMagnitude() > 1e-6f) transform()->SetRotation(Quaternion::LookRotation(to));
    rb->AddForce(transform()->forward() * projectileSpeed);
  }
  if (rb && timer >= kSettleSeconds) {
    if (LookRotation && rb->velocity.sqrMagnitude() > 1e-6f)
      transform()->SetRotation(Quaternion::LookRotation(rb->velocity));
    // firstVelocity outlasts a hold, so clearing isStopMove resumes the flight at the same
    // velocity.
    rb->velocity = isStopMove ? Vector3::zero() : firstVelocity;
  }
  CheckCollision(previousPosition);
  previousPosition = transform()->position();
}

void ECExplodingProjectile::CheckCollision(Vector3 prevPos) {
  const Vector3 moved = transform()->position() - prevPos;
  const float distance = moved.magnitude();
  if (distance <= 0.0f) return;
  // The bomb's own sphere sits at the end of the path; skip it and take the nearest other thing.
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(prevPos, moved / distance, distance)) {
    if (!hit.collider || hit.collider == thisCollider.get()) continue;
    engine::GameObject* other = hit.gameObject();
    if (!other || other == gameObject()) continue;
    HitFighterPart(*other, false);
    Impact(hit.point, hit.normal, true);
    return;
  }
}

void ECExplodingProjectile::HitFighterPart(engine::GameObject& other, bool viaRootCollider) {
  // A contact counts on the root tagged Player, the sweep on the BodyBox one level below its
  // fighter; an AttackBox, two levels below, counts on either route and is switched off.
  if (viaRootCollider && other.CompareTag("Player")) {
    if (Player* p = other.GetComponent<Player>()) RaiseLightMagicHit(*p);
  } else if (!viaRootCollider && other.CompareTag("BodyBox")) {
    if (Player* p = FighterAbove(other, 1)) RaiseLightMagicHit(*p);
  } else if (other.CompareTag("AttackBox")) {
    if (Player* p = FighterAbove(other, 2)) RaiseLightMagicHit(*p);
    other.SetActive(false);
  }
}

void ECExplodingProjectile::Impact(Vector3 point, Vector3 normal, bool turned) {
  transform()->SetPosition(point);
  if (impactPrefab) engine::Instantiate(*impactPrefab, point, turned ? UpTo(normal) : Quaternion::identity());
  if (Missile) {
    if (thisCollider) thisCollider->SetEnabled(false);
    if (particleKillGroup) particleKillGroup->SetActive(false);
    if (thisRigidbody) thisRigidbody->velocity = Vector3::zero();
    parked_ = true;
    engine::Destroy(gameObject(), kMissileLinger);
  } else if (!explodeOnTimer) {
    // A bomb on a timer stays alive after the hit until Update explodes it.
    engine::Destroy(gameObject());
  }
}

void ECExplodingProjectile::OnCollisionEnter(engine::Collision& collision) {
  // The sweep may have handled this bomb already; a late contact would raise the hit and spawn the
  // effect again.
  if (parked_ || gameObject()->isDestroyed() || !collision.gameObject) return;
  engine::GameObject& other = *collision.gameObject;
  if (other.CompareTag("FX")) return;
  HitFighterPart(other, true);
  const Vector3 point =
      collision.contactCount() > 0 ? collision.GetContact(0).point : transform()->position();
  const Vector3 normal = collision.contactCount() > 0 ? collision.GetContact(0).normal : Vector3::up();
  Impact(point, normal, !ignorePrevRotation);
}

void ECExplodingProjectile::DestroyObject() {
  // Bypasses Impact, so even a missile goes without its linger.
  if (impactPrefab) engine::Instantiate(*impactPrefab, transform()->position(), Quaternion::identity());
  engine::Destroy(gameObject());
}

}  // namespace game
