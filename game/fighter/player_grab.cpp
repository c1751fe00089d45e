// Player grab: the hold that starts when the grab's attack box reaches the enemy, and its camera zoom.
// The hit rules (guard broken, the grabber's isGrab spent) are the body box's.
#include "engine/core/time.h"
#include "game/fighter/fight_camera.h"
#include "game/fighter/match_link.h"
#include "game/fighter/player.h"
#include "game/fighter/player_control_internal.h"

namespace game {

namespace {

using fighter_detail::SetAnimatorBool;

constexpr float kGrabZoom = 10.0f;
constexpr float kGrabSuccessCueSeconds = 0.3f;

}  // namespace

void Player::Grab() { Restart(grabCoroutine, HandleGrabSuccess()); }

// isGrabing outlives the cue: the idle event or EndGrab clears it.
engine::Sequence Player::HandleGrabSuccess() {
  ZoomCameraForGrab(kGrabZoom);
  SetAnimatorBool(*this, "IsGrabSuccess", true);
  isGrabing = true;
  // A hit taken during the blows ends the hold (EndGrab clears isGrabing) before their own end-of-zoom
  // event; a hit taken before the grab connected does not.
  bool cueShown = true;
  for (float t = 0.0f; isGrabing;) {
    co_await engine::WaitFrame();
    t += engine::Time::deltaTime();
    if (cueShown && t >= kGrabSuccessCueSeconds) {
      SetAnimatorBool(*this, "IsGrabSuccess", false);
      cueShown = false;
    }
  }
  if (cueShown) SetAnimatorBool(*this, "IsGrabSuccess", false);
  if (isGrabing) EndGrab();
}

void Player::ZoomCameraForGrab(float size) {
  if (FightCamera* cam = RunningCamera()) cam->ZoomForCinematicOn(*this, size);
}

// Only a shot framing this fighter is its grab's; the enemy's cinematic is left running.
void Player::EndZoomCameraForGrab() {
  FightCamera* cam = RunningCamera();
  if (cam && cam->targetCinematatic.get() == cam->AnchorOf(*this)) cam->isCinematic = false;
}

}  // namespace game
