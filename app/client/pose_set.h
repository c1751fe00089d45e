// How a fighter stands in each animator state: rotations of its limb shapes about their joints and an
// offset of the whole body, evaluated from the state's normalized time and blended over cross-fades.
// The renderer applies a pose at draw time only; the scene's transforms are never touched.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector.h"

namespace engine {
class Animator;
}

namespace client {

// The joints of a fighter model, by the body nodes the content names.
enum class Joint { Body, Chest, Head, ArmLeft, ArmRight, LegLeft, LegRight, Count };
inline constexpr int kJointCount = static_cast<int>(Joint::Count);

struct JointPose {
  engine::Quaternion rotation;
  engine::Vector3 offset;  // Body only: in hip heights, in the model's axes (+z forward, +y up)
};

struct Pose {
  std::array<JointPose, kJointCount> joints{};
  JointPose& operator[](Joint j) { return joints[static_cast<size_t>(j)]; }
  const JointPose& operator[](Joint j) const { return joints[static_cast<size_t>(j)]; }
};

// The pose of `state` at `normalizedTime` (looping states wrap, others hold their last pose). States
// without a pose of their own borrow one by family ("Attack…", "Damage…", "Move…") or stand idle.
Pose EvaluatePose(std::string_view state, float normalizedTime, bool loop);
// Slerps each joint from `a` to `b` by `t` (0..1).
Pose BlendPoses(const Pose& a, const Pose& b, float t);
// The animator's pose now, its cross-fade included.
Pose PoseOf(const engine::Animator& animator);

// Which joint moves a named node of a fighter model and where it turns: about the end of a sibling
// shape (the top of "ArmLeft" for the arm and the hand below it) or, without one, about the node's
// own origin (the "Body" and "Chest" nodes).
struct JointBinding {
  Joint joint;
  std::string_view pivotShape;  // empty: the node's own origin
  bool pivotAtTop = true;       // else the shape's bottom (the neck under "Head")
};
std::optional<JointBinding> BindingForNode(std::string_view nodeName);

}  // namespace client
