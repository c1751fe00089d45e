// Raw pointer (touch or mouse) events as the backend reports them, and a pressed pointer's state.
// Positions are screen pixels with the origin at the bottom-left corner and y up (the backend flips
// windowing systems that count from the top).
#pragma once

#include "engine/core/math/vector.h"

namespace engine {

enum class PointerKind {
  Down,
  Move,
  Up,
  Cancel,  // the platform took the pointer away (focus lost): released without a click
};

struct PointerEvent {
  PointerKind kind = PointerKind::Down;
  int pointerId = 0;  // one per finger; the mouse is a pointer too
  Vector2 position;
};

// A pointer that is down, as of the end of this frame's events.
struct Pointer {
  int pointerId = 0;
  Vector2 position;
  Vector2 pressPosition;  // where it went down
};

}  // namespace engine
