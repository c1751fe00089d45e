// StateHash: FNV-1a (64 bit) over the fighters' state, to tell two runs of one match apart.
#pragma once

#include <cstddef>
#include <cstdint>

namespace game {
class Player;
}

namespace app {

class StateHash {
 public:
  void Add(const void* data, size_t size);
  void Add(uint64_t value) { Add(&value, sizeof value); }
  // Pose (world position and rotation, local scale), HP, energy and the animator's state and time;
  // a marker when there is no fighter.
  void AddFighter(const game::Player* fighter);
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

}  // namespace app
