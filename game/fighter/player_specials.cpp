// Player special moves: the short operations the frame step and the reactions call around the dash,
// the charge and the grab (chained starts, cancelling a dash or a grab, the end of a charge), and the
// bot's cue to choose its next special.
#include "engine/physics/rigidbody.h"
#include "game/fighter/fighter_controller.h"
#include "game/fighter/player.h"
#include "game/fighter/player_control_internal.h"

namespace game {

using fighter_detail::BodyBoxChild;
using fighter_detail::SetAnimatorBool;
using fighter_detail::SetShown;

// A chained start holds its press flag while it waits. A hit taken meanwhile clears that flag (through
// DisableDash, or the damage handlers for the flash): the queued move is dropped rather than started in
// the middle of the hit reaction and paid for again.
engine::Sequence Player::HandleWaitToDash() {
  while (isDash) co_await engine::WaitFrame();
  if (isPressDash) Restart(dashCoroutine, HandleDash());
}

engine::Sequence Player::HandleWaitToFlash() {
  while (isFlash) co_await engine::WaitFrame();
  if (isPressFlash) Restart(flashCoroutine, HandleFlash());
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

engine::Sequence Player::HandleStopCharging() {
  co_await engine::WaitSeconds(0.25f);
  SetAnimatorBool(*this, "Charge", false);
  if (isCharging) {
    SetShown(BodyBoxChild(*this, "EnergyEffectRight"), false);
    isCharging = false;
  }
  isCanControlMove = true;
}

void Player::EndGrab() {
  isGrab = false;
  isGrabing = false;
  SetAnimatorBool(*this, "IsGrabSuccess", false);
  EndZoomCameraForGrab();
}

engine::Sequence Player::HandleOnceTimeChooseSkillForAI() {
  co_await engine::WaitSeconds(0.3f);
  if (ai) ai->onceTimeChooseSkill = true;
}

}  // namespace game
