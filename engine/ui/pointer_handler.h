// PointerHandler: the base of every widget that answers pointers. The UISystem calls these hooks; game
// code listens through the widgets' events instead.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/vector.h"

namespace engine {

// One pointer event as a widget sees it; positions in canvas units of the widget's canvas.
struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  Vector2 pressPosition;  // where this pointer went down
};

class PointerHandler : public Component {
 public:
  virtual void OnPointerDown(const PointerEventData&) {}
  // To the widget that received the down, wherever the pointer is now.
  virtual void OnPointerUp(const PointerEventData&) {}
  // After the up, when the pointer went down and up on the same widget.
  virtual void OnPointerClick(const PointerEventData&) {}
  // The pointer moved while pressed on this widget.
  virtual void OnDrag(const PointerEventData&) {}
};

}  // namespace engine
