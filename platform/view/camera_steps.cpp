/*
 * Remembers the main camera's pose after the last two physics steps and blends between them for
 * drawing. EndPhysicsStep shifts current_ into previous_ and records the new pose, EndFrame
 * restarts the pair when the camera changed outside a step, and Drawn only reads it.
 */
#include "platform/view/camera_steps.h"

#include "engine/core/math/mathf.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace platform {

CameraPose LivePose(const engine::Camera& camera) {
  const engine::Transform* t = camera.transform();
  return {t->position(), t->rotation(), camera.orthographicSize};
}

bool CameraSteps::Tracks(const engine::Camera& camera) const { return cameraId_ == camera.GetInstanceID(); }

void CameraSteps::StartOver(const engine::Camera& camera) {
  cameraId_ = camera.GetInstanceID();
  // With both poses equal the blend stands still, so a new camera never glides in from the old
  // one's place.
  previous_ = current_ = LivePose(camera);
}

void CameraSteps::EndPhysicsStep() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  if (!Tracks(*camera)) return StartOver(*camera);
  previous_ = current_;
  current_ = LivePose(*camera);
}

void CameraSteps::EndFrame() {
  // Moved since the last step by something other than a step: there is nothing to glide from.
  const engine::Camera* camera = engine::Camera::main();
  if (camera && (!Tracks(*camera) || LivePose(*camera) != current_)) StartOver(*camera);
}

CameraPose CameraSteps::Drawn(const engine::Camera& camera, float interpolation) const {
  CameraPose live = LivePose(camera);
  if (!Tracks(camera) || live != current_) return live;
  // Drawing trails the last step: x going from 2 to 4 at interpolation 0.25 is drawn at 2.5.
  const float t = engine::Mathf::Clamp01(interpolation);
  return {engine::Vector3::Lerp(previous_.position, current_.position, t),
          engine::Quaternion::Slerp(previous_.rotation, current_.rotation, t),
          engine::Mathf::Lerp(previous_.orthographicSize, current_.orthographicSize, t)};
}

}  // namespace platform
