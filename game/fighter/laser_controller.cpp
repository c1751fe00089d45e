#include "game/fighter/laser_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "game/effects/beam_layers.h"
#include "game/fighter/exploding_projectile.h"
#include "game/fighter/player.h"
#include "game/fighter/projectile_mover.h"

namespace game {

namespace {

using engine::Vector3;

// Walks up from the hit object, so any child of the fighter counts as its own and cannot cut the
// beam.
bool BelongsTo(const engine::GameObject& go, const Player* owner) {
  if (!owner) return false;
  for (const engine::Transform* t = go.transform(); t; t = t->parent())
    if (t == owner->transform()) return true;
  return false;
}

}  // namespace

void LaserController::Awake() {
  engine::Transform* parent = transform()->parent();
  engine::Transform* root = parent ? parent->parent() : nullptr;
  owned = root ? root->gameObject()->GetComponent<Player>() : nullptr;
  beam::ApplySize(trf_scaleController.get(), Layers(), length, width, OvarAll_Size);
}

// Hiding restarts the growth, so every later beam grows from nothing; the first comes at its set length.
void LaserController::OnDisable() {
  length = 0.0f;
  time_ = 0.0f;
}

void LaserController::FixedUpdate() {
  if (isStop) {
    // Held while the caught projectile lives; the owner removes it.
    if (!owned || !owned->skillEnemy) isStop = false;
    return;
  }
  time_ += engine::Time::fixedDeltaTime();
  // Closes a growing share of the remaining gap, so the length never passes kFullLength. With 0.02
  // s steps the first adds 300 × 0.002 = 0.6, the second 299.4 × 0.004, about 1.2.
  length += (kFullLength - length) * engine::Mathf::Clamp01(time_ / kGrowSeconds);
}

// At size 1, the full length of 300 reaches 30 units.
float LaserController::Reach() const { return length / 10.0f * OvarAll_Size; }

void LaserController::Update() {
  // With time standing (a pause) the beam neither touches anew nor sparks: sparks live on scaled time.
  if (engine::Time::deltaTime() <= 0.0f) return;
  // Touching is what the beam sees this frame: an enemy that has left the beam takes no more hits.
  if (owned) owned->isHandleDamageUltimate = false;
  const Vector3 along = transform()->forward().normalized();
  if (along == Vector3::zero()) return;
  const Vector3 origin = transform()->position();
  const float reach = Reach();
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, along)) {
    engine::GameObject* other = hit.gameObject();
    if (!other || BelongsTo(*other, owned.get())) continue;
    if (hit.distance > reach) {
      SpawnHitEffect(origin + along * reach);
      beam::SetLengthScale(Layers(), beam::FreeLengthScale(length, width));
      return;
    }
    beam::SetLengthScale(Layers(), beam::CutLengthScale(hit.distance, width, OvarAll_Size));
    SpawnHitEffect(hit.point);
    Touch(*other);
    return;
  }
  beam::SetLengthScale(Layers(), beam::FreeLengthScale(length, width));
}

void LaserController::Touch(engine::GameObject& other) {
  if (other.CompareTag("BodyBox")) {
    if (owned) owned->isHandleDamageUltimate = true;
  } else if (other.CompareTag("AttackBox")) {
    other.SetActive(false);
  } else if (other.CompareTag("FX")) {
    if (auto* skill = other.GetComponent<ProjectileMover>()) {
      // Beam and projectile are both held, and the owner gets the projectile through skillEnemy. A
      // bomb is simply burst instead.
      isStop = true;
      if (owned) owned->skillEnemy = skill;
      skill->isStopMove = true;
    } else if (auto* bomb = other.GetComponent<ECExplodingProjectile>()) {
      bomb->DestroyObject();
    }
  }
}

beam::Layers LaserController::Layers() const { return {laser_add.get(), laser_alpha.get()}; }

void LaserController::SpawnHitEffect(Vector3 at) {
  if (hit_effect) spark_.ShowAt(*hit_effect, at, OvarAll_Size);
}

}  // namespace game
