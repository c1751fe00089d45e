// Player melee: the attack step of the combo, the attack volume, the rush and the attack events the
// animations raise through Character.
#include <iterator>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/fighter/fighter_controller.h"
#include "game/fighter/match_link.h"
#include "game/fighter/player.h"
#include "game/fighter/player_control_internal.h"

namespace game {

namespace {

using engine::Vector3;
using fighter_detail::BodyBoxChild;
using fighter_detail::SetAnimatorBool;
using fighter_detail::SetShown;

// Drives the fighter's melee from three sides. An accepted attack press reaches AttackStep, which
// raises one combo bool on the animator and closes isReadyAttack; SetIsReadyAttack opens it for
// the next step, and SetIsReadyAttackForIdle also returns the whole chain to its start. Rush turns
// a type into a time, a force and a direction, then runs HandleRush, whose Push sets the rigidbody
// velocity on each fixed step. The remaining setters write the state flags that the frame step
// tests before it starts an action.
struct RushKind {
  float Player::*maxTime;
  float Player::*force;
  float direction;  // +1 towards the enemy
};

// By rush type; 3 and 4 share the fourth pair, 4 backs away.
constexpr RushKind kRushKinds[] = {
    {&Player::maxTimeRush1, &Player::forceRush1, 1.0f},  {&Player::maxTimeRush2, &Player::forceRush2, 1.0f},
    {&Player::maxTimeRush3, &Player::forceRush3, 1.0f},  {&Player::maxTimeRush4, &Player::forceRush4, 1.0f},
    {&Player::maxTimeRush4, &Player::forceRush4, -1.0f}, {&Player::maxTimeRush5, &Player::forceRush5, 1.0f},
    {&Player::maxTimeRush6, &Player::forceRush6, 1.0f},  {&Player::maxTimeRush7, &Player::forceRush7, 1.0f},
};

void SetAttackBox(const Player& p, Vector3 center, Vector3 size) {
  engine::GameObject* box = BodyBoxChild(p, "AttackBox");
  auto* collider = box ? box->GetComponent<engine::BoxCollider>() : nullptr;
  if (!collider) return;
  collider->center = center;
  collider->size = size;
}

}  // namespace

void Player::AttackStep() {
  if (isPowerUp && countAttack == 3) {
    // The powered fourth attack of a fresh chain is the long sub attack.
    if (countComboAttack <= 3) {
      SetAnimatorBool(*this, "AttackSub", true);
      onceTimeSubAttack = true;
    } else {
      SetAnimatorBool(*this, "Attack4", true);
    }
  } else {
    // countAttack is zero-based and the animator names start at one, so 0 raises Attack1.
    SetAnimatorBool(*this, "Attack" + std::to_string(countAttack + 1), true);
  }
  // AttackPress clears its flag whether or not the step ran, so a press made while this is false
  // is lost, not queued.
  isReadyAttack = false;
  countAttack += 1;
  // The sub attack counts as the first attack of the next cycle.
  if (onceTimeSubAttack) {
    // With isPowerUp on and maxCountAttack at 4, a fresh chain plays Attack1, Attack2, Attack3,
    // AttackSub; the next is Attack2, and the following fourth place, with countComboAttack now 6,
    // plays Attack4.
    countAttack = 1;
    onceTimeSubAttack = false;
  }
  if (countAttack >= maxCountAttack) countAttack = 0;
  // Unlike countAttack this does not wrap here, which is how the first cycle is told from later
  // ones.
  countComboAttack += 1;
}

void Player::ShowAttackBox(int type) { SetShown(BodyBoxChild(*this, "AttackBox"), type == 0); }

void Player::SetAttackBoxDefault() {
  if (const MatchLink* gm = RunningMatch())
    SetAttackBox(*this, gm->centerAttackBoxDefault, gm->sizeAttackBoxDefault);
}

void Player::SetAttackBoxSubAttack() {
  if (const MatchLink* gm = RunningMatch())
    SetAttackBox(*this, gm->centerAttackBoxSubAttack, gm->sizeAttackBoxSubAttack);
}

void Player::Rush(int type) {
  // A type outside the table, such as -1 or 8, is the way to stop a running rush.
  if (type < 0 || type >= static_cast<int>(std::size(kRushKinds))) {
    StopSequence(cRush);
    return;
  }
  const RushKind& k = kRushKinds[type];
  isKnockBack = false;
  Restart(cRush, HandleRush(this->*k.maxTime, this->*k.force, k.direction));
}

engine::Sequence Player::HandleRush(float maxTime, float force, float direction) {
  isRush = true;
  co_await Push(false, direction, maxTime, force, false);
  isRush = false;
}

engine::Sequence Player::Push(bool alongStun, float direction, float maxTime, float force,
                              bool slowSecondHalf) {
  float t = 0.0f;
  while (t <= maxTime) {
    // Read again on each step, so a fighter that turns during the push is carried along its new
    // facing.
    const Vector3 along = alongStun ? directionStun : BodyBoxForward();
    const float k = engine::Mathf::Clamp01(curveRush.Evaluate(t / maxTime));
    // The curve gives the share of speed already lost: force 10, direction -1 and k 0.25 give 7.5
    // backwards. Nothing zeroes the velocity after the loop, so the end of curveRush decides how
    // the push comes to rest.
    if (rig) rig->velocity = Vector3::LerpUnclamped(along * force * direction, Vector3::zero(), k);
    if (slowSecondHalf && t >= maxTime * 0.5f) {
      engine::Time::SetFixedDeltaTime(0.01f);
      engine::Time::SetTimeScale(0.5f);
    }
    t += engine::Time::fixedDeltaTime();
    co_await engine::WaitFixedStep();
  }
}

Vector3 Player::BodyBoxForward() const {
  return bodyBox ? bodyBox->transform()->forward().normalized() : Vector3::zero();
}

void Player::SetIsReadyAttack() { isReadyAttack = true; }

void Player::SetIsReadyAttackForIdle() {
  isReadyAttack = true;
  countAttack = 0;
  countComboAttack = 0;
  fighter_detail::DropAttackPresses(*this);
  isGrab = false;
  isGrabing = false;
  // A rush stopped midway does not reach its own reset in HandleRush, so the flag is cleared here
  // too.
  isRush = false;
  isStunAttack = false;
  // The flash follow-up a stun hit opened is withdrawn.
  isDisableFlash = true;
  onceTimeEventGuard = true;
  isGuarding = false;
  SetAttackBoxDefault();
}

void Player::SetIsCanControlMove(int type) {
  isCanControlMove = type == 0;
  isAttacking = type != 0;
}

void Player::SetIsCanControlMoveForGuard(int type) { isCanControlMove = type == 0; }

void Player::SetIsAttackSub(int type) { isAttackSub = type == 0; }

void Player::SetIsGuarding() {
  // Only the first event of a guard counts; DropGuard or the return to idle arms it again.
  if (!onceTimeEventGuard) return;
  isGuarding = true;
  onceTimeEventGuard = false;
}

void Player::SetIsAttackStun(bool value) { isStunAttack = value; }

void Player::SetHandleDash() { isDasing = true; }

void Player::SetHandleCharging() { isCharging = true; }

void Player::SetHandleGrab(int type) { isGrab = type == 0; }

void Player::SetIsSkilling(int type) {
  isSkilling = type == 0;
  // Only a bot's fighter has ai set, and its skill choice starts as the skill begins, not as it
  // ends.
  if (isSkilling && ai) StartSequence(HandleOnceTimeChooseSkillForAI());
}

}  // namespace game
