// Internal to the pose set: the keyed poses per state, as Euler angles in degrees added to the rest
// stance. Limbs hang along −y at rest; −x swings a limb forward, z swings it sideways (left arm and leg
// outward with −z). +x on the chest bows forward, −y turns the right shoulder forward.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/math/vector.h"

namespace client::pose_detail {

struct PoseKey {
  float at = 0.0f;         // normalized time of the state, 0..1
  engine::Vector3 lift{};  // body offset in hip heights
  engine::Vector3 body{}, chest{}, head{}, armL{}, armR{}, legL{}, legR{};
};

// The keys of a state with a pose of its own (sorted by `at`, first at 0, last at 1); empty otherwise.
std::span<const PoseKey> KeysOf(std::string_view state);
// The rest stance every key adds to.
const PoseKey& Rest();

}  // namespace client::pose_detail
