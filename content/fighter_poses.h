// The fighters' skeleton and poses: the joints a fighter's parts belong to (fighter_model.cpp tags each
// part with one) and the keyed pose of every state of the fighter's animator controller, which the
// client's renderer draws. Limbs hang along −y at rest; −x swings a limb forward, z swings it sideways
// (left arm and leg outward with −z). +x on the chest bows forward, −y turns the right shoulder forward.
#pragma once

#include "engine/anim/pose_library.h"

namespace content {

enum class FighterJoint { Body, Chest, Head, ArmLeft, ArmRight, LegLeft, LegRight, Count };
static_assert(static_cast<int>(FighterJoint::Count) <= engine::kMaxPoseJoints);

constexpr int JointIndex(FighterJoint joint) { return static_cast<int>(joint); }

const engine::PoseLibrary& FighterPoses();

}  // namespace content
