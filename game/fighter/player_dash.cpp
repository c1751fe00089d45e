// Player dash and flash: the homing charge that flies at the enemy until its box touches something, and
// the teleport behind the enemy. Both end in a follow-up strike that opens the chain window.
#include "engine/core/game_object.h"
#include "engine/core/math/color.h"
#include "engine/core/math/mathf.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "game/fighter/fighter_controller.h"
#include "game/fighter/match_link.h"
#include "game/fighter/player.h"
#include "game/fighter/player_control_internal.h"
#include "game/rules/fight_rules.h"

namespace game {

namespace {

using engine::Vector3;
using fighter_detail::AnimatorInState;
using fighter_detail::BodyBoxChild;
using fighter_detail::RootChild;
using fighter_detail::SetAnimatorBool;
using fighter_detail::SetShown;

constexpr float kHomingSeconds = 1.0f;
// A flight that has touched nothing by then has missed: no ring is that wide at dash speed.
constexpr float kLongestFlightSeconds = 2.0f;
constexpr float kDashSpeedFactor = 7.0f;
constexpr float kChainOpensAfter = 0.3f;
constexpr float kFlashOutSeconds = 0.2f;
constexpr float kHiddenSeconds = 0.1f;
constexpr float kReappearSeconds = 0.1f;
// The flash's follow-ups by countAttackFlash.
constexpr const char* kFlashStrikes[] = {"Attack27", "Attack26", "Attack30"};

// A melee attack the dash or flash interrupts must not fire once the move is over.
void DropMelee(Player& p) {
  SetAnimatorBool(p, "Fire", false);
  p.countAttack = 0;
  p.countComboAttack = 0;
  fighter_detail::DropAttackPresses(p);
}

// Nothing but the strikes themselves clears these bools, and one left set would cut the next dash's
// flight or flash short.
void DropStrikes(Player& p) {
  for (const char* name : kFlashStrikes) SetAnimatorBool(p, name, false);
}

void SetArenaGlow(engine::Color color) {
  const MatchLink* gm = RunningMatch();
  if (gm && gm->mapMaterial) gm->mapMaterial->SetColor("_EmissionColor", color);
}

void SpawnFlash(Player& p) {
  const MatchLink* gm = RunningMatch();
  if (!gm || !gm->flashGO) return;
  engine::Transform* fx = engine::Instantiate(*gm->flashGO, p.transform())->transform();
  fx->SetLocalPosition(Vector3::zero());
  fx->SetLocalRotation(engine::Quaternion::identity());
}

// A stun may have left the two body boxes passing through each other.
void TouchEnemyBodyBoxAgain(Player& p) {
  engine::Collider* mine = p.bodyBox ? p.bodyBox->GetComponent<engine::Collider>() : nullptr;
  engine::GameObject* theirs = p.enemyScript ? RootChild(*p.enemyScript, "BodyBox") : nullptr;
  engine::Collider* other = theirs ? theirs->GetComponent<engine::Collider>() : nullptr;
  if (mine && other) engine::Physics::IgnoreCollision(mine, other, false);
}

void ShowTrail(Player& p) {
  fighter_detail::ShowFacing(p, BodyBoxChild(p, "MagicFlashRight"), p.localScaleMagicFlashRight,
                             p.localScaleMagicFlashLeft);
}

Vector3 DashLaunchDirection(const Player& p) {
  engine::Transform* start = p.bodyBox ? p.bodyBox->transform()->Find("StartVectorDashUp") : nullptr;
  if (!start) return Vector3::zero();
  const Vector3 f = start->forward();
  return f.magnitude() > 0.00001f ? f.normalized() : Vector3::zero();
}

Vector3 TowardsEnemyBody(const Player& p) {
  engine::GameObject* theirs = p.enemyScript ? RootChild(*p.enemyScript, "BodyBox") : nullptr;
  if (!theirs || !p.bodyBox) return Vector3::zero();
  return (theirs->transform()->position() - p.bodyBox->transform()->position()).normalized();
}

// The flight is over without a touch once nothing is left that could touch: the box was hidden (a beam
// hides every attack box it crosses), the dash has flown past the enemy, or it has flown its longest.
bool FlightMissed(const Player& p, float flown) {
  engine::GameObject* box = BodyBoxChild(p, "AttackBox");
  if (!box || !box->activeSelf()) return true;
  if (flown >= kLongestFlightSeconds) return true;
  if (flown <= kHomingSeconds || !p.rig) return false;
  return Vector3::Dot(p.rig->velocity, TowardsEnemyBody(p)) < 0.0f;
}

void LetBotChooseNext(Player& p) {
  if (p.ai) p.ai->onceTimeChooseSkill = true;
}

}  // namespace

engine::Sequence Player::HandleDash() {
  UpdateEnergy(energy - fight_rules::kDashEnergy);
  isDelayButton = true;
  isDisableDash = true;
  timeDisableDash = 0.0f;
  isCanControlMove = false;
  isDash = true;
  SetAnimatorBool(*this, "Dash", true);
  DropMelee(*this);

  while (!AnimatorInState(*this, "Attack7_1")) co_await engine::WaitFrame();
  isStunAttack = false;
  DropStrikes(*this);
  while (isStopTime) co_await engine::WaitFrame();
  while (!isDasing) co_await engine::WaitFrame();

  SetShown(BodyBoxChild(*this, "AttackBox"), true);
  ShowTrail(*this);
  const Vector3 launch = DashLaunchDirection(*this);
  float t = 0.0f;
  float flown = 0.0f;
  // What the flight flies at; a freeze holds the fighter still (its frame step zeroes the body's
  // velocity), and afterwards the flight goes on at this speed.
  Vector3 flying = rig ? rig->velocity : Vector3::zero();
  // Bends from the launch direction onto the enemy's body; after that it keeps its last velocity.
  while (isDasing && !FlightMissed(*this, flown)) {
    if (isStopTime) {
      if (rig) rig->velocity = Vector3::zero();
      while (isStopTime) co_await engine::WaitFrame();
      if (rig) rig->velocity = flying;
      continue;
    }
    if (t <= kHomingSeconds && rig) {
      const float k = engine::Mathf::Clamp01(t / kHomingSeconds);
      const Vector3 aim = launch + (TowardsEnemyBody(*this) - launch) * k;
      const Vector3 v = rig->velocity;
      rig->velocity = v + (aim * speedMove * kDashSpeedFactor - v) * k;
      t += engine::Time::fixedDeltaTime();
    }
    if (rig) flying = rig->velocity;
    flown += engine::Time::fixedDeltaTime();
    co_await engine::WaitFixedStep();
  }
  isDasing = false;

  if (rig) rig->velocity = Vector3::zero();
  SetAnimatorBool(*this, "Dash", false);
  SetAnimatorBool(*this, "Attack27", true);
  SetShown(BodyBoxChild(*this, "MagicFlashRight"), false);
  isPressDash = false;
  isForceToDash = true;
  co_await engine::WaitSeconds(kChainOpensAfter);
  isForceToFlash = true;
  LetBotChooseNext(*this);
  while (!AnimatorInState(*this, "Idle")) co_await engine::WaitFrame();
  SetAnimatorBool(*this, "Attack27", false);
  isForceToDash = false;
  isForceToFlash = false;
  isDash = false;
}

engine::Sequence Player::HandleFlash() {
  TouchEnemyBodyBoxAgain(*this);
  UpdateEnergy(energy - fight_rules::kFlashEnergy);
  isDelayButton = true;
  isDisableFlash = true;
  isCanControlMove = false;
  isFlash = true;
  DropMelee(*this);

  while (!AnimatorInState(*this, "Idle")) co_await engine::WaitFrame();
  SetArenaGlow(engine::Color::black());
  DropStrikes(*this);
  SetAnimatorBool(*this, "Teleport", true);
  SpawnFlash(*this);
  while (isStopTime) co_await engine::WaitFrame();
  co_await engine::WaitSeconds(kFlashOutSeconds);

  SetShown(skinGO.get(), false);
  while (isStopTime) co_await engine::WaitFrame();
  co_await engine::WaitSeconds(kHiddenSeconds);

  engine::Transform* marker = nullptr;
  if (engine::GameObject* theirs = enemyScript ? RootChild(*enemyScript, "BodyBox") : nullptr)
    marker = theirs->transform()->Find("PositionTele");
  // Through the body so it jumps instead of being drawn sliding there.
  if (marker && rig)
    rig->SetPosition(marker->position());
  else if (marker)
    transform()->SetPosition(marker->position());
  SpawnFlash(*this);
  co_await engine::WaitSeconds(kReappearSeconds);

  SetShown(skinGO.get(), true);
  while (isStopTime) co_await engine::WaitFrame();

  if (const MatchLink* gm = RunningMatch()) SetArenaGlow(gm->mapDefaultColor);
  // Teleport holds its last pose until a strike takes over; a bool left set would replay it.
  SetAnimatorBool(*this, "Teleport", false);
  SetAnimatorBool(*this, kFlashStrikes[countAttackFlash % 3], true);
  countAttackFlash = (countAttackFlash + 1) % 3;
  isPressFlash = false;
  isForceToFlash = true;
  isForceToDash = true;
  LetBotChooseNext(*this);

  co_await engine::WaitSeconds(kChainOpensAfter);
  while (!AnimatorInState(*this, "Idle")) co_await engine::WaitFrame();
  DropStrikes(*this);
  isFlash = false;
  isForceToFlash = false;
  isForceToDash = false;
  isCanControlMove = true;
}

}  // namespace game
