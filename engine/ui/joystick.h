// Joystick: an on-screen stick. The first pointer that goes down on it steers it until that pointer goes
// up; other pointers (a second finger on a button) leave it alone. Direction() is the pointer's offset
// from the stick's centre divided by handleRange, clamped to the unit circle; (0, 0) at rest.
#pragma once

#include "engine/core/math/vector.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Joystick : public Behaviour<Joystick, PointerHandler> {
 public:
  float handleRange = 100.0f;  // canvas units of offset for a full deflection
  Ref<RectTransform> handle;   // optional knob, moved with the direction

  Vector2 Direction() const { return direction_; }

  void OnEnable() override { Release(); }
  void OnDisable() override { Release(); }
  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

 private:
  void Follow(Vector2 canvasPoint);
  void Release();

  bool held_ = false;
  int pointerId_ = 0;
  Vector2 direction_;
};

}  // namespace engine
