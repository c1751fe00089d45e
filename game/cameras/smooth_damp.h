// Critically damped smoothing for camera moves: eases a point toward a goal the way a spring with no
// overshoot would, fast at first and settling gently, whatever the frame length.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math/vector.h"

namespace game {

// One step of the smoothing. `velocity` is the state carried between calls (keep one per mover; the
// fight camera shares one across all its moves), `smoothTime` roughly the seconds to reach the goal,
// `deltaTime` the length of this step. Never passes the goal: landing beyond it snaps to it and stops.
// A zero-length step changes nothing.
//
// The spring is integrated exactly for a constant goal, with exp(-x) replaced by its rational
// approximation 1 / (1 + x + 0.48x² + 0.235x³), which is stable for any step length.
inline engine::Vector3 SmoothDamp(engine::Vector3 current, engine::Vector3 goal, engine::Vector3& velocity,
                                  float smoothTime, float deltaTime) {
  if (deltaTime <= 0.0f) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  const engine::Vector3 change = current - goal;
  const engine::Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  engine::Vector3 next = goal + (change + temp) * decay;

  if (engine::Vector3::Dot(goal - current, next - goal) > 0.0f) {
    next = goal;
    velocity = engine::Vector3::zero();
  }
  return next;
}

}  // namespace game
