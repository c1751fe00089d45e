/*
 * Steps a camera's orthographic size toward a goal, rereading the current size on each step.
 */
#include "game/cameras/orthographic_zoom.h"

#include "engine/core/math/mathf.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace game {

engine::Sequence ZoomOrthographic(engine::Ref<engine::Camera> camera, float size) {
  float t = 0.0f;
  while (t <= kZoomSeconds) {
    if (!camera) co_return;
    const float s = camera->orthographicSize;
    // At t = 0.175 the share is 0.5, so size 6 heading for 4 becomes 5.
    camera->orthographicSize = s + (size - s) * engine::Mathf::Clamp01(t / kZoomSeconds);
    t += engine::Time::fixedDeltaTime();
    co_await engine::WaitFixedStep();
  }
}

}  // namespace game
