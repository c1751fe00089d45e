// CameraFollow2: the showcase camera. Zooms in (20) while its two fighters are close and inside a
// central box, out (32) otherwise, can stick to a marker on the first fighter, and drifts slowly around
// where it started. Its fighters come from the scene; nothing else calls it.
//
// The box is in the fighters' local space (x within ±42, y within ±18), the distances in world space.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/vector.h"
#include "engine/core/object.h"
#include "engine/coro/scheduler.h"
#include "engine/coro/sequence.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class CameraFollow2 : public engine::Behaviour<CameraFollow2> {
 public:
  bool ViewOnly() const override { return true; }
  engine::Ref<engine::Transform> myTransform;
  engine::Ref<engine::Camera> camera;  // orthographic
  engine::Ref<engine::Transform> player1;
  engine::Ref<engine::Transform> player2;
  bool onceTime1 = true;          // the zoom-in may start
  bool onceTime2 = true;          // the zoom-out for distance may start
  bool onceTime3 = true;          // a new drift may start
  bool onceTime4 = true;          // the zoom-out for leaving the box may start
  bool onceTime5 = true;          // the zoom back in after leaving the box may start
  engine::Vector3 firstPosition;  // the drift's centre
  bool isFollowTarget = false;    // scene switch: ride on player1's "PositionCamera"
  float distance = 0.0f;
  bool isCanZoomIn = false;  // both fighters inside the box
  bool onceTimeIsCanZoomIn = false;
  engine::SequenceHandle c1;  // zoom
  engine::SequenceHandle c2;  // drift

  // The camera and own transform when the scene left them unset; the drift's centre.
  void Awake() override;
  void Update() override;

  // Eases the orthographic size to `size` over 0.35 s of physics time.
  engine::Sequence HandleZoom(float size);
  // Drifts toward a random point within 7 of firstPosition over up to 90 s, then lets the next start.
  engine::Sequence HandleMoveRandomCamera();

  static constexpr float kCloseSize = 20.0f;
  static constexpr float kWideSize = 32.0f;
  static constexpr float kWideBeyond = 32.0f;      // distance beyond which the view widens
  static constexpr float kZoomBackWithin = 24.0f;  // distance within which a box zoom-out comes back
  static constexpr float kBoxHalfWidth = 42.0f;
  static constexpr float kBoxHalfHeight = 18.0f;

 private:
  engine::Transform* Self() const;
  void UpdateZoom();
  void Zoom(float size);
};

}  // namespace game
