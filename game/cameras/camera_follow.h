// CameraFollow: the fight camera. Frames both fighters, switches to cinematics for the special moves and
// to a closing shot when a fighter dies. The match controller writes its targets and anchors when it
// spawns the fighters.
//
// It steers in the physics step: first the closing shot (`isEndGame`), else a running cinematic
// (`isCinematic`), else normal play. Every move is a smooth damp sharing `velocity`, so moves made in
// the same step (framing, then the limits) add up. Files: camera_follow.cpp (set-up, zoom, cinematics,
// the step), camera_follow_framing.cpp (where it aims, the limits, rotation and sway).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector.h"
#include "engine/core/object.h"
#include "engine/coro/scheduler.h"
#include "engine/coro/sequence.h"
#include "game/fighter/fight_camera.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class Player;

// Its cinematic state (isCinematic, isEndGame, targetCinematatic) is the FightCamera part the fighters
// reach.
class CameraFollow : public engine::Behaviour<CameraFollow, FightCamera> {
 public:
  bool ViewOnly() const override { return true; }
  enum class StepCinematic { Step1 = 0, Step2 = 1 };  // framing one fighter / framing as in normal play

  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::Transform> myTransform;
  engine::Ref<engine::Transform> target;  // model node of the user's fighter, four first-children down
  engine::Vector3 velocity;               // shared by every smooth move
  float smoothTime = 0.25f;
  float amplitudeRotation = 0.35f;  // share of the target's rotation the camera copies
  engine::Quaternion firstRotationTarget;
  engine::Quaternion firstRotationCamera;
  engine::Ref<engine::Transform> positionCameraFar1;
  engine::Ref<engine::Transform> positionCameraFar2;
  engine::Ref<engine::Transform> positionCameraNormal;   // the user's fighter's anchor
  engine::Ref<engine::Transform> positionCameraNormal2;  // the opponent's anchor
  engine::Vector3 offset;
  bool isStopCamera = false;  // scene switch: hold the camera still in normal play
  float minLimitZ0 = 0.0f;
  float maxLimitZ0 = 0.0f;
  float minLimitY0 = 52.0f;
  float maxLimitY0 = 52.0f;
  float minLimitZ1 = 0.0f;
  float maxLimitZ1 = 0.0f;
  float minLimitY1 = 52.0f;
  float maxLimitY1 = 52.0f;
  float distanceFollowBothTarget = 80.0f;  // close / wide framing threshold
  float tyle = 0.0f;                       // screen width / height
  float scale = 0.0f;                      // zoom multiplier from the aspect ratio
  float distance = 0.0f;
  engine::Ref<engine::Transform> player1;  // the user's fighter's root
  engine::Ref<engine::Transform> player2;  // the opponent's root
  engine::Ref<Player> player1Script;
  engine::Ref<Player> player2Script;
  bool onceTime1 = false;
  bool onceTime2 = false;
  int typeZoom = 0;  // 0 close, 1 wide
  StepCinematic stepCinematic = StepCinematic::Step1;
  engine::SequenceHandle c1;
  engine::SequenceHandle c2;
  engine::Vector3 handle;

  // The camera and own transform when the scene left them unset, and `scale` from the screen's aspect.
  void Awake() override;
  // Offline, jumps to the user's anchor; looks up both fighters and arms the zoom latches.
  void Start() override;
  void FixedUpdate() override;

  // Places the camera on the user's fighter's anchor and records the sway's reference rotations.
  void SetOffsetCamera();
  // Eases the orthographic size to size × `scale` over 0.35 s of physics time.
  engine::Sequence HandleZoom(float size);
  // Starts a cinematic zooming to `size`: one fighter framed below 28, both from 28 up. The owner
  // points `targetCinematatic` at the caster's anchor and clears `isCinematic` at the end.
  void ZoomForCinematic(float size);
  // ZoomForCinematic aimed at `caster`'s anchor, as the skill, power-up and grab zooms want it.
  void ZoomForCinematicOn(const Player& caster, float size) override;
  // The anchor that frames `fighter`: positionCameraNormal for the user's, positionCameraNormal2 else.
  engine::Transform* AnchorOf(const Player& fighter) const override;

  static constexpr float kCloseSize = 17.0f;
  static constexpr float kClosingShotSize = 11.0f;

 private:
  engine::Transform* Self() const;
  void SmoothMove(engine::Vector3 point);
  void RecordOffset();
  void ClosingShotStep();
  void CinematicStep();
  void NormalStep();
  void UpdateZoomLatches();
  // Where the camera heads in normal play and in a both-fighter cinematic.
  void Frame();
  void KeepInLimits();
  // Turns toward the user's anchor's rotation, then sways.
  void TurnToAnchor();
  void BlendRotation(engine::Quaternion goal);
  void Sway();
};

}  // namespace game
