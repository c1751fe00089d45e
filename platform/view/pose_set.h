// How an animated model stands now: its pose library's keys for the animator's state, evaluated at the
// state's normalized time and blended over cross-fades, as a rotation per joint and a lift of the body.
// The renderer applies a pose at draw time only; the scene's transforms are never touched.
#pragma once

#include <array>
#include <string_view>

#include "engine/anim/pose_library.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector.h"

namespace engine {
class Animator;
}

namespace platform {

struct Pose {
  std::array<engine::Quaternion, engine::kMaxPoseJoints> turns{};
  engine::Vector3 lift;  // in hip heights, in the model's axes (+z forward, +y up)
};

// The pose of `state` at `normalizedTime` (looping states wrap, others hold their last pose), with the
// stand-ins the library names for states without keys of their own.
Pose EvaluatePose(const engine::PoseLibrary& library, std::string_view state, float normalizedTime,
                  bool loop);
// Slerps each joint from `a` to `b` by `t` (0..1).
Pose BlendPoses(const Pose& a, const Pose& b, float t);
// The animator's pose now, its cross-fade included.
Pose PoseOf(const engine::PoseLibrary& library, const engine::Animator& animator);

}  // namespace platform
