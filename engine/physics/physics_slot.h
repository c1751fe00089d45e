// Internal to engine/physics: a component's place in the PhysicsWorld.
#pragma once

#include <cstdint>

namespace engine::physics_detail {

struct Access;

// Registration id (0 = not registered). A copy starts unregistered: Instantiate copies components
// through their copy constructors, and the copy registers itself when it is enabled.
struct Slot {
  uint64_t id = 0;
  Slot() = default;
  Slot(const Slot&) {}
  Slot& operator=(const Slot&) { return *this; }
};

}  // namespace engine::physics_detail
