// StateHash: a 64-bit FNV-style hash over the fighters' state, to tell two runs of one match apart.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {
class Transform;
}
namespace game {
class Player;
}

namespace app {

class StateHash {
 public:
  void Add(const void* data, size_t size);
  void Add(uint64_t value) { Add(&value, sizeof value); }
  // World position and rotation, local scale.
  void AddPose(const engine::Transform& transform);
  // The poses of the root, the body box and the model, HP, energy and the animator's state and time;
  // a marker when there is no fighter.
  void AddFighter(const game::Player* fighter);
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

}  // namespace app
