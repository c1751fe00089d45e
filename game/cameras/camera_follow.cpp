// CameraFollow set-up, zoom, cinematic calls and the physics step that picks what to do.
#include "game/cameras/camera_follow.h"
#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/cameras/orthographic_zoom.h"
#include "game/cameras/smooth_damp.h"
#include "game/fighter/match_link.h"
#include "game/fighter/player.h"

namespace game {

namespace {

// 4:3 screens zoom out by 1.57, screens of aspect 2.16471 and wider not at all, linear in between.
float ZoomScaleForAspect(float tyle) {
  const float x = (tyle - 1.3339f) / 0.83081007f;
  return x < 0.0f ? 1.57f : 1.57f - 0.57000005f * engine::Mathf::Min(x, 1.0f);
}

}  // namespace

void CameraFollow::Awake() {
  if (!camera) camera = GetComponent<engine::Camera>();
  if (!myTransform) myTransform = transform();
  const int height = engine::Input::screenHeight();
  tyle = height > 0 ? static_cast<float>(engine::Input::screenWidth()) / static_cast<float>(height) : 0.0f;
  scale = ZoomScaleForAspect(tyle);
}

void CameraFollow::Start() {
  // Online, the room work places the camera once both fighters exist.
  const MatchLink* gm = RunningMatch();
  if (!gm || gm->statusNetwork == StatusNetwork::Offline) SetOffsetCamera();
  player1Script = player1 ? player1->GetComponent<Player>() : nullptr;
  player2Script = player2 ? player2->GetComponent<Player>() : nullptr;
  onceTime1 = true;
  onceTime2 = true;
}

void CameraFollow::SetOffsetCamera() {
  if (!target) return;
  if (positionCameraNormal) Self()->SetPosition(positionCameraNormal->position());
  RecordOffset();
  firstRotationCamera = Self()->rotation();
  firstRotationTarget = target->localRotation();
}

engine::Sequence CameraFollow::HandleZoom(float size) { return ZoomOrthographic(camera, size * scale); }

void CameraFollow::ZoomForCinematic(float size) {
  isCinematic = true;
  Restart(c1, HandleZoom(size));
  // Set both ways: a small cinematic chained straight after a wide one still frames its caster.
  stepCinematic = size >= kWideSize ? StepCinematic::Step2 : StepCinematic::Step1;
}

void CameraFollow::ZoomForCinematicOn(const Player& caster, float size) {
  ZoomForCinematic(size);
  targetCinematatic = AnchorOf(caster);
}

engine::Transform* CameraFollow::AnchorOf(const Player& fighter) const {
  return fighter.transform() == player1.get() ? positionCameraNormal.get() : positionCameraNormal2.get();
}

void CameraFollow::FixedUpdate() {
  if (isEndGame) {
    ClosingShotStep();
  } else if (isCinematic) {
    CinematicStep();
  } else {
    NormalStep();
  }
}

void CameraFollow::ClosingShotStep() {
  // Restarted every step, so the size keeps creeping in on the fallen fighter.
  Restart(c1, HandleZoom(kClosingShotSize));
  if (player1Script && player1Script->isDeath) targetCinematatic = positionCameraNormal;
  if (player2Script && player2Script->isDeath) targetCinematatic = positionCameraNormal2;
  if (targetCinematatic) SmoothMove(targetCinematatic->position());
}

void CameraFollow::CinematicStep() {
  // Whatever the zoom was before, normal play starts it again afterwards.
  onceTime1 = true;
  onceTime2 = true;
  if (stepCinematic == StepCinematic::Step1) {
    RecordOffset();
    if (targetCinematatic) {
      SmoothMove(targetCinematatic->position());
      BlendRotation(targetCinematatic->rotation());
    }
    Sway();
    return;
  }
  Frame();
  KeepInLimits();
  TurnToAnchor();
}

void CameraFollow::NormalStep() {
  stepCinematic = StepCinematic::Step1;
  if (player1 && player2) distance = engine::Vector3::Distance(player1->position(), player2->position());
  UpdateZoomLatches();
  if (isStopCamera || !target) return;
  RecordOffset();
  Frame();
  KeepInLimits();
  TurnToAnchor();
}

// Each latch lets its zoom start once; crossing back over the threshold re-arms it.
void CameraFollow::UpdateZoomLatches() {
  if (distance <= distanceFollowBothTarget) {
    onceTime2 = true;
    if (onceTime1) {
      typeZoom = 0;
      Restart(c1, HandleZoom(kCloseSize));
      onceTime1 = false;
    }
  } else {
    onceTime1 = true;
    if (onceTime2) {
      typeZoom = 1;
      Restart(c1, HandleZoom(kWideSize));
      onceTime2 = false;
    }
  }
}

engine::Transform* CameraFollow::Self() const { return myTransform ? myTransform.get() : transform(); }

void CameraFollow::SmoothMove(engine::Vector3 point) {
  engine::Transform* self = Self();
  self->SetPosition(SmoothDamp(self->position(), point, velocity, smoothTime, engine::Time::deltaTime()));
}

void CameraFollow::RecordOffset() {
  if (target) offset = Self()->position() - target->position();
}

}  // namespace game
