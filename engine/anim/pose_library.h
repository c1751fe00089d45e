// PoseLibrary: how the parts of an animated model stand in each animator state, as data the renderer
// reads (the simulation never does). A key holds, at a normalized time of its state, a turn per joint
// (Euler angles in degrees, added to the rest stance) and a lift of the whole body. Which joint moves
// which part is a PoseJoint on the part (pose_joint.h); the content names the joints by index.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/vector.h"

namespace engine {

inline constexpr int kMaxPoseJoints = 8;

struct PoseKey {
  float at = 0.0f;                              // normalized time of the state, 0..1
  Vector3 lift{};                               // body offset in hip heights
  std::array<Vector3, kMaxPoseJoints> turns{};  // by joint index
};

struct PoseLibrary {
  // States without keys of their own borrow a stand-in's by the first prefix they start with.
  struct Family {
    std::string prefix, standIn;
  };
  PoseKey rest;  // every key adds to it
  // Keys per state, sorted by `at`, the first at 0 and the last at 1.
  std::map<std::string, std::vector<PoseKey>, std::less<>> states;
  std::vector<Family> families;
  std::string fallback;  // stands in for every other state

  // The state's own keys, empty without.
  std::span<const PoseKey> OwnKeys(std::string_view state) const;
  // Its own, else its family's, else the fallback's keys (empty when none of them has any).
  std::span<const PoseKey> KeysFor(std::string_view state) const;
};

}  // namespace engine
