#include "game/cameras/camera_follow2.h"

#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/cameras/orthographic_zoom.h"

namespace game {

namespace {

using engine::Vector3;

constexpr float kDriftSeconds = 90.0f;
constexpr float kDriftReach = 7.0f;    // the drift's goal lies this close to the start
constexpr float kDriftDraw = 25.0f;    // each axis drawn in ±this until the goal is close enough
constexpr float kDriftArrived = 1.0f;  // this close, the drift is over

// Which sides of the box either fighter has left, in local space.
struct BoxExits {
  bool below = false, above = false, left = false, right = false;
  bool any() const { return below || above || left || right; }
};

BoxExits Exits(Vector3 a, Vector3 b) {
  const float w = CameraFollow2::kBoxHalfWidth;
  const float h = CameraFollow2::kBoxHalfHeight;
  return {a.y < -h || b.y<-h, a.y> h || b.y > h, a.x < -w || b.x<-w, a.x> w || b.x > w};
}

}  // namespace

void CameraFollow2::Awake() {
  if (!camera) camera = GetComponent<engine::Camera>();
  if (!myTransform) myTransform = transform();
  firstPosition = Self()->position();
}

void CameraFollow2::Update() {
  if (player1 && player2) UpdateZoom();
  if (isFollowTarget && player1)
    if (engine::Transform* marker = player1->Find("PositionCamera")) Self()->SetPosition(marker->position());
  if (onceTime3) {
    Restart(c2, HandleMoveRandomCamera());
    onceTime3 = false;
  }
}

void CameraFollow2::UpdateZoom() {
  distance = Vector3::Distance(player1->position(), player2->position());
  const BoxExits exits = Exits(player1->localPosition(), player2->localPosition());
  isCanZoomIn = !exits.any();
  const bool blocked = !isCanZoomIn;
  if (blocked) {
    onceTimeIsCanZoomIn = true;
  } else if (onceTimeIsCanZoomIn) {
    // Back inside: the zoom-in may run again.
    onceTime1 = true;
    onceTimeIsCanZoomIn = false;
  }

  if (distance <= kWideBeyond) {
    onceTime2 = true;
    if (onceTime1) {
      onceTime4 = true;
      if (!blocked) Zoom(kCloseSize);
      onceTime1 = false;
      return;
    }
    if (onceTime4 && exits.any()) {
      Zoom(kWideSize);
      onceTime4 = false;
      onceTime5 = true;
    }
    // Still zoomed in and inside the box: nothing to bring back.
    if (onceTime4) return;
    // Only once the view may zoom in again: re-arming while still outside would restart the zoom out
    // every other frame and never let it finish.
    if (distance <= kZoomBackWithin && onceTime5 && isCanZoomIn) {
      Zoom(kCloseSize);
      onceTime4 = true;
      onceTime5 = false;
    }
    return;
  }
  onceTime1 = true;
  if (onceTime2) {
    Zoom(kWideSize);
    onceTime2 = false;
  }
}

void CameraFollow2::Zoom(float size) { Restart(c1, HandleZoom(size)); }

engine::Sequence CameraFollow2::HandleZoom(float size) { return ZoomOrthographic(camera, size); }

engine::Sequence CameraFollow2::HandleMoveRandomCamera() {
  Vector3 offset;
  do {
    offset = {engine::Random::Range(-kDriftDraw, kDriftDraw), engine::Random::Range(-kDriftDraw, kDriftDraw),
              engine::Random::Range(-kDriftDraw, kDriftDraw)};
  } while (offset.magnitude() > kDriftReach);
  const Vector3 goal = firstPosition + offset;
  // The pull grows with time, so the drift sets off gently and firms up toward its end.
  for (float t = 0.0f; t <= kDriftSeconds; t += engine::Time::fixedDeltaTime()) {
    engine::Transform* self = Self();
    if (Vector3::Distance(self->position(), goal) <= kDriftArrived) break;
    self->SetPosition(Vector3::Lerp(self->position(), goal, engine::Mathf::Clamp01(t / kDriftSeconds)));
    co_await engine::WaitFixedStep();
  }
  onceTime3 = true;
}

engine::Transform* CameraFollow2::Self() const { return myTransform ? myTransform.get() : transform(); }

}  // namespace game
