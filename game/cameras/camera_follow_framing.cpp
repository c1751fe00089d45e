// CameraFollow aiming: where the camera heads, the height and depth limits, and its rotation with the
// sway that follows the user's fighter's model.
#include "engine/core/transform.h"
#include "game/cameras/camera_follow.h"

namespace game {

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

constexpr float kFollowUserBeyond = 1.8f;  // × distanceFollowBothTarget: only the user's fighter is framed
constexpr float kFixedYaw = -90.0f;        // the camera always looks across the fight plane

}  // namespace

void CameraFollow::Frame() {
  const float d = distanceFollowBothTarget;
  if (distance > kFollowUserBeyond * d) {
    if (positionCameraNormal) SmoothMove(positionCameraNormal->position());
    return;
  }
  if (!positionCameraNormal || !positionCameraNormal2) return;
  const Vector3 user = positionCameraNormal->position();
  const Vector3 opponent = positionCameraNormal2->position();
  if (typeZoom == 0) {
    SmoothMove((user + opponent) * 0.5f);
    return;
  }
  if (!player1 || !player2) return;
  // Wide framing looks half way from one of the user's far anchors to the opponent, at the user's height.
  const auto aimVia = [&](const engine::Ref<Transform>& far) {
    if (!far) return;
    const Vector3 f = far->position();
    SmoothMove({(f.x + opponent.x) * 0.5f, user.y, (f.z + opponent.z) * 0.5f});
  };
  const float z1 = player1->position().z;
  const float z2 = player2->position().z;
  const float middle = (z1 + z2) * 0.5f;
  if (middle >= -d && middle <= d) {
    aimVia(positionCameraFar1);
    return;
  }
  if (z1 >= d) aimVia(positionCameraFar1);
  if (z2 >= d) aimVia(positionCameraFar2);
  if (z1 <= -d) aimVia(positionCameraFar1);
  if (z2 <= -d) aimVia(positionCameraFar2);
}

void CameraFollow::KeepInLimits() {
  const bool wide = typeZoom == 1;
  const float minZ = wide ? minLimitZ1 : minLimitZ0;
  const float maxZ = wide ? maxLimitZ1 : maxLimitZ0;
  const float minY = wide ? minLimitY1 : minLimitY0;
  const float maxY = wide ? maxLimitY1 : maxLimitY0;
  // Each limit is its own move from where the previous one left the camera.
  const auto pull = [&](int axis, float limit) {
    handle = Self()->position();
    handle[axis] = limit;
    SmoothMove(handle);
  };
  if (Self()->position().z <= minZ) pull(2, minZ);
  if (Self()->position().z >= maxZ) pull(2, maxZ);
  if (Self()->position().y <= minY) pull(1, minY);
  if (Self()->position().y >= maxY) pull(1, maxY);
}

void CameraFollow::TurnToAnchor() {
  if (positionCameraNormal) BlendRotation(positionCameraNormal->rotation());
  Sway();
}

void CameraFollow::BlendRotation(Quaternion goal) {
  Transform* self = Self();
  self->SetRotation(Quaternion::Slerp(self->rotation(), goal, smoothTime));
}

// The camera copies a share of how far the user's model has turned since set-up, but never its yaw.
void CameraFollow::Sway() {
  Transform* self = Self();
  const Quaternion r = self->rotation();
  firstRotationCamera = r;
  Quaternion turn = Quaternion::identity();
  if (target)
    turn = Quaternion::Slerp(Quaternion::identity(),
                             firstRotationTarget * Quaternion::Inverse(target->localRotation()),
                             amplitudeRotation);
  const Vector3 e = Quaternion::Slerp(r, r * turn, smoothTime).eulerAngles();
  self->SetEulerAngles({e.x, kFixedYaw, e.z});
}

}  // namespace game
