// Player special moves as the frame step and the reactions start them. Where the move's own work has
// not landed yet the sequence is a placeholder that lets the accepted press go, so the fighter stays
// usable; the short bookkeeping operations are complete.
#include "engine/physics/rigidbody.h"
#include "game/bot/ai.h"
#include "game/fighter/player.h"
#include "game/fighter/player_control_internal.h"

namespace game {

using fighter_detail::BodyBoxChild;
using fighter_detail::SetAnimatorBool;
using fighter_detail::SetShown;

// The dash work fills this in; until then the press lets go a frame later and nothing flies.
engine::Sequence Player::HandleDash() {
  co_await engine::WaitFrame();
  isPressDash = false;
}

// The flash work fills this in; until then the press lets go a frame later and nobody teleports.
engine::Sequence Player::HandleFlash() {
  co_await engine::WaitFrame();
  isPressFlash = false;
}

engine::Sequence Player::HandleWaitToDash() {
  while (isDash) co_await engine::WaitFrame();
  Restart(dashCoroutine, HandleDash());
}

engine::Sequence Player::HandleWaitToFlash() {
  while (isFlash) co_await engine::WaitFrame();
  Restart(flashCoroutine, HandleFlash());
}

void Player::DisableDash() {
  StopSequence(dashCoroutine);
  SetShown(BodyBoxChild(*this, "AttackBox"), false);
  if (rig) rig->velocity = engine::Vector3::zero();
  SetAnimatorBool(*this, "Dash", false);
  SetAnimatorBool(*this, "Attack27", false);
  SetShown(BodyBoxChild(*this, "MagicFlashRight"), false);
  isPressDash = false;
  isForceToFlash = false;
  isDash = false;
  isForceToDash = false;
  isDasing = false;
}

// The charge work fills this in (the stance, then the aura once charging); until then no stance.
engine::Sequence Player::HandleCharge() { co_await engine::WaitFrame(); }

engine::Sequence Player::HandleStopCharging() {
  co_await engine::WaitSeconds(0.25f);
  SetAnimatorBool(*this, "Charge", false);
  if (isCharging) {
    SetShown(BodyBoxChild(*this, "EnergyEffectRight"), false);
    isCharging = false;
  }
  isCanControlMove = true;
}

// The power-up work fills this in (cinematic, window, aura); until then nothing powers up.
engine::Sequence Player::HandlePowerUp() { co_await engine::WaitFrame(); }

void Player::EndGrab() {
  isGrab = false;
  isGrabing = false;
  SetAnimatorBool(*this, "IsGrabSuccess", false);
  EndZoomCameraForGrab();
}

void Player::ShowUltimate(int type) {
  engine::GameObject* laser = BodyBoxChild(*this, "LaserRight");
  if (type != 0) {
    SetShown(laser, false);
    return;
  }
  SetShown(laser, true);
  if (laser) laser->transform()->SetLocalScale(direction == 1 ? localScaleLaserRight : localScaleLaserLeft);
  timeUltimate = 0.0f;
}

engine::Sequence Player::HandleOnceTimeChooseSkillForAI() {
  co_await engine::WaitSeconds(0.3f);
  if (ai) ai->onceTimeChooseSkill = true;
}

// The ranged work fills this in once bombs and skill projectiles exist; there are none to hold yet.
void Player::SetProjectilesStopMove(bool) {}

}  // namespace game
