// CameraFollow: the fight camera. Frames both fighters, switches to cinematics for the special moves and
// to a closing shot when a fighter dies. The match controller writes its targets and anchors when it
// spawns the fighters; the steering itself comes with the camera work.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector.h"
#include "engine/core/object.h"
#include "engine/coro/scheduler.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class Player;

class CameraFollow : public engine::Behaviour<CameraFollow> {
 public:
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
  engine::Ref<engine::Transform> targetCinematatic;
  float distance = 0.0f;
  engine::Ref<engine::Transform> player1;  // the user's fighter's root
  engine::Ref<engine::Transform> player2;  // the opponent's root
  engine::Ref<Player> player1Script;
  engine::Ref<Player> player2Script;
  bool onceTime1 = false;
  bool onceTime2 = false;
  bool isCinematic = false;
  int typeZoom = 0;  // 0 close, 1 wide
  StepCinematic stepCinematic = StepCinematic::Step1;
  bool isEndGame = false;  // a fighter died: the closing shot
  engine::SequenceHandle c1;
  engine::SequenceHandle c2;
  engine::Vector3 handle;
};

}  // namespace game
