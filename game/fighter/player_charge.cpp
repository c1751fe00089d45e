// Player energy charge and power-up: the charging stance (the physics step adds the energy), the
// power-up cinematic that starts the 20 s powered window, and the aura events of the animations.
#include "engine/core/game_object.h"
#include "engine/core/math/color.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "game/fighter/fight_camera.h"
#include "game/fighter/match_link.h"
#include "game/fighter/player.h"
#include "game/fighter/player_control_internal.h"

namespace game {

namespace {

using engine::Vector3;
using fighter_detail::AnimatorInState;
using fighter_detail::BodyBoxChild;
using fighter_detail::RootChild;
using fighter_detail::SetAnimatorBool;
using fighter_detail::SetShown;
using fighter_detail::ShowFacing;
using fighter_detail::ShowPlaying;

// Runs charging and powering up as sequences that set flags for the other steps to act on.
// HandleCharge waits for an animation event to raise isCharging; HandlePowerUp raises its flags
// first, plays its effects in timed stages, then hands control back once the animator is idle. The
// aura is a single child for both facings, mirrored by scale.
constexpr float kPowerUpZoom = 10.0f;
constexpr float kPowerUpPoseSeconds = 1.0f;
constexpr float kDustBeforeAuraSeconds = 0.08f;
constexpr float kElectricBurstSeconds = 1.5f;

void ShowEnergyAura(const Player& p) {
  ShowFacing(p, BodyBoxChild(p, "EnergyEffectRight"), p.localScaleEnergyEffectRight,
             p.localScaleEnergyEffectLeft);
}

}  // namespace

engine::Sequence Player::HandleCharge() {
  isCanControlMove = false;
  isChargeReleasedEarly = false;
  SetAnimatorBool(*this, "Charge", true);
  while (!isCharging) co_await engine::WaitFrame();
  ShowEnergyAura(*this);
  // A tap shorter than the way into the stance still ends: a short charge, never a fighter left charging.
  if (isChargeReleasedEarly) Restart(stopChargingCoroutine, HandleStopCharging());
}

engine::Sequence Player::HandlePowerUp() {
  isCanControlMove = false;
  isDisablePowerUp = true;
  isActivePowerUp = true;
  isPowerUping = true;
  isPowerUp = true;
  if (FightCamera* cam = RunningCamera()) cam->isCinematic = true;
  ZoomCameraForCinematic(kPowerUpZoom);
  SetAnimatorBool(*this, "PowerUp", true);
  ShowPlaying(RootChild(*this, "Energy"));
  ShowEnergyAura(*this);
  co_await engine::WaitSeconds(kPowerUpPoseSeconds);

  SetAnimatorBool(*this, "PowerUp", false);
  SetShown(RootChild(*this, "Energy"), false);
  SetShown(BodyBoxChild(*this, "EnergyEffectRight"), false);
  ShowFacing(*this, BodyBoxChild(*this, "DustRight"), localScaleDustRight, localScaleDustLeft);
  co_await engine::WaitSeconds(kDustBeforeAuraSeconds);

  ShowPlaying(RootChild(*this, "PowerUp"));
  while (!AnimatorInState(*this, "Idle")) co_await engine::WaitFrame();
  SetShown(BodyBoxChild(*this, "DustRight"), false);
  MatchLink* gm = RunningMatch();
  if (gm && gm->mapMaterial) gm->mapMaterial->SetColor("_EmissionColor", gm->mapDefaultColor);
  if (FightCamera* cam = RunningCamera()) cam->isCinematic = false;
  if (enemyScript) enemyScript->isStopTime = false;
  isPowerUping = false;
  isCharging = false;
  isCanControlMove = true;
}

// The clips' glows come with their move: a clip entered as its move ended shows none that would stay.
void Player::ShowEnergyEffect(int type) {
  if (type == 0) {
    if (fighter_detail::RunsCinematicMove(*this)) ShowEnergyAura(*this);
  } else {
    SetShown(BodyBoxChild(*this, "EnergyEffectRight"), false);
  }
}

void Player::ShowSubEnergyEffect(int type) {
  if (type != 0 || fighter_detail::RunsCinematicMove(*this)) SetShown(RootChild(*this, "Energy"), type == 0);
}

void Player::ShowElectricExplosion() {
  ShowPlaying(RootChild(*this, "ElectricExplosion"));
  // Restarting the countdown gives a second burst its full 1.5 s instead of being hidden by the
  // first one's timer.
  Restart(electricExplosionCoroutine, HandleDisableElectricExplosion());
}

engine::Sequence Player::HandleDisableElectricExplosion() {
  co_await engine::WaitSeconds(kElectricBurstSeconds);
  SetShown(RootChild(*this, "ElectricExplosion"), false);
}

}  // namespace game
