// Player reaction sequences: the normal, stun, guard and guard-stun knock-backs and the death fall, with
// their slow motion, hit effects and the opponent's body box ignored while stunned.
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/fighter/match_link.h"
#include "game/fighter/player.h"
#include "game/fighter/player_control_internal.h"

namespace game {

namespace {

using engine::Vector3;
using fighter_detail::BodyBoxChild;
using fighter_detail::SetAnimatorBool;
using fighter_detail::SetMoveBools;
using fighter_detail::SetShown;

// Slow motion is the time scale together with a shorter physics step.
void SetPace(float physicsStep, float timeScale) {
  engine::Time::SetFixedDeltaTime(physicsStep);
  engine::Time::SetTimeScale(timeScale);
}

void SetVelocity(Player& p, Vector3 v) {
  if (p.rig) p.rig->velocity = v;
}

// What a reaction takes away from the fighter: steering always; the charge unless it is a block; the
// dash and flash strikes only for a plain hit or stun.
enum class Cleanup { Guard, Death, Hit };

void StopForReaction(Player& p, Cleanup kind) {
  SetMoveBools(p, false, false, false, false);
  p.isRush = false;
  p.isStunAttack = false;
  p.isMoveForward = p.isMoveBack = p.isMoveUp = p.isMoveDown = false;
  if (kind == Cleanup::Guard) return;
  if (kind == Cleanup::Hit)
    for (const char* strike : {"Attack26", "Attack27", "Attack30"}) SetAnimatorBool(p, strike, false);
  SetAnimatorBool(p, "Charge", false);
  p.isPressChargeDown = false;
  p.isPressChargeUp = false;
  if (p.isCharging) {
    SetShown(BodyBoxChild(p, "EnergyEffectRight"), false);
    p.isCharging = false;
  }
}

// A copy of `effect` at the fighter's child `anchor`, scaled, its x mirrored when facing the other way.
void SpawnEffect(Player& p, engine::Ref<engine::GameObject> MatchLink::*effect, const char* anchor,
                 float scale) {
  const MatchLink* gm = RunningMatch();
  engine::GameObject* original = gm ? (gm->*effect).get() : nullptr;
  engine::Transform* at = p.transform()->Find(anchor);
  if (!original || !at) return;
  engine::Transform* fx = engine::Instantiate(*original, at)->transform();
  fx->SetLocalPosition(Vector3::zero());
  fx->SetLocalRotation(engine::Quaternion::identity());
  Vector3 s = fx->localScale() * scale;
  if (p.direction != 1) s.x = -s.x;
  fx->SetLocalScale(s);
}

// While stunned the fighter slides through its enemy instead of being carried along by it.
void IgnoreEnemyBodyBox(Player& p, bool ignore) {
  engine::Collider* mine = p.bodyBox ? p.bodyBox->GetComponent<engine::Collider>() : nullptr;
  engine::GameObject* theirs = p.enemyScript ? fighter_detail::RootChild(*p.enemyScript, "BodyBox") : nullptr;
  engine::Collider* other = theirs ? theirs->GetComponent<engine::Collider>() : nullptr;
  if (mine && other) engine::Physics::IgnoreCollision(mine, other, ignore);
}

// The start a stun and the death share: knocked back at a quarter of the force, in deep slow motion.
void BeginStun(Player& p, float force, float scale, Cleanup kind) {
  SetVelocity(p, Vector3::zero());
  p.isCanControlMove = false;
  fighter_detail::FadeIntoHit(p, "StunDamage", 0.08f);
  SetAnimatorBool(p, "StunDamage", true);
  p.isStun = true;
  StopForReaction(p, kind);
  IgnoreEnemyBodyBox(p, true);
  SpawnEffect(p, &MatchLink::hitStunGO, "HitPosition", scale);
  SetPace(0.004f, 0.3f);
  p.directionStun = p.BodyBoxForward();
  SetVelocity(p, -p.BodyBoxForward() * force * 0.25f);
}

}  // namespace

engine::Sequence Player::HandleDamage(float maxTime, float force, bool isSkill) {
  SetPace(0.02f, 1.0f);
  SetVelocity(*this, Vector3::zero());
  isDamageNormal = true;
  timeDamageNormal = 0.0f;
  isCanControlMove = false;
  StopForReaction(*this, Cleanup::Hit);
  SpawnEffect(*this, &MatchLink::hitNormalGO, "HitPosition", 1.0f);
  // A normal hit lands in slow motion for its second half.
  co_await Push(false, -1.0f, maxTime, force, !isSkill);
  // The push has run its course: at rest, even when a step length that does not divide it left the last
  // step short of the curve's end, and a skill hit's rush lock would otherwise carry the rest along.
  SetVelocity(*this, Vector3::zero());
  SetPace(0.02f, 1.0f);
  isCanControlMove = true;
  timeDamageNormal = 0.0f;
}

engine::Sequence Player::HandleStunDamage(float maxTime, float force, float scale) {
  isDamageStun = true;
  timeDamageStun = 0.0f;
  BeginStun(*this, force, scale, Cleanup::Hit);
  co_await engine::WaitSeconds(0.1f);
  SetPace(0.02f, 1.0f);
  co_await Push(true, -1.0f, maxTime, force, false);
  isStun = false;
  SetAnimatorBool(*this, "StunDamage", false);
  engine::Time::SetTimeScale(1.0f);
  IgnoreEnemyBodyBox(*this, false);
  isCanControlMove = true;
}

engine::Sequence Player::HandleGuard(float maxTime, float force) {
  isCanControlMove = false;
  SetAnimatorBool(*this, "Guard", true);
  StopForReaction(*this, Cleanup::Guard);
  SpawnEffect(*this, &MatchLink::guardGO, "PositionGuard", 1.0f);
  co_await Push(false, -1.0f, maxTime, force, true);
  SetPace(0.02f, 1.0f);
  // The pose stays while the guard button is held.
  if (!isGuarding) SetAnimatorBool(*this, "Guard", false);
  isCanControlMove = true;
}

engine::Sequence Player::HandleGuardStun(float maxTime, float force, float) {
  isCanControlMove = false;
  SetAnimatorBool(*this, "Guard", true);
  isStun = true;
  StopForReaction(*this, Cleanup::Guard);
  IgnoreEnemyBodyBox(*this, true);
  SpawnEffect(*this, &MatchLink::guardGO, "PositionGuard", 1.0f);
  directionStun = BodyBoxForward();
  SetPace(0.02f, 1.0f);
  co_await Push(true, -1.0f, maxTime, force, false);
  isStun = false;
  SetAnimatorBool(*this, "StunDamage", false);
  engine::Time::SetTimeScale(1.0f);
  IgnoreEnemyBodyBox(*this, false);
  if (!isGuarding) SetAnimatorBool(*this, "Guard", false);
  isCanControlMove = true;
}

engine::Sequence Player::HandleDeath(float maxTime, float force, float scale) {
  BeginStun(*this, force, scale, Cleanup::Death);
  co_await engine::WaitSeconds(0.25f);
  SetPace(0.02f, 1.0f);

  // Flung away at full strength while the fall bends downwards; the model turns flat.
  engine::Transform* model = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  const auto fall = [&](float t) {
    const float k = engine::Mathf::Clamp01(curveRush.Evaluate(t / maxTime));
    const Vector3 d = -directionStun * force;
    SetVelocity(*this, {d.x, d.y + k * (-k * force - d.y), d.z});
    if (model)
      model->SetLocalEulerAngles(Vector3::LerpUnclamped(model->localEulerAngles(), {0.0f, 90.0f, 0.0f}, k));
  };
  float t = 0.0f;
  while (t <= maxTime) {
    fall(t);
    t += engine::Time::fixedDeltaTime();
    co_await engine::WaitFixedStep();
  }
  isStun = false;
  engine::Time::SetTimeScale(1.0f);
  isCanControlMove = true;
  // The body box raises "Death" once the fall reaches the floor wall "Bot".
  while (animator && !animator->IsInState(0, "Death")) {
    fall(t);
    co_await engine::WaitFixedStep();
  }
  SetVelocity(*this, Vector3::zero());
}

}  // namespace game
