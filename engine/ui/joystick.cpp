/*
 * Turns one pointer's position into a stick direction and moves the knob to match. A down claims
 * the stick, drags and the up count only for the claiming pointer id, and release returns both to
 * zero.
 */
#include "engine/ui/joystick.h"

#include <cassert>

#include "engine/core/game_object.h"
#include "engine/ui/ui_layout_internal.h"

namespace engine {

void Joystick::OnPointerDown(const PointerEventData& data) {
  if (held_) return;
  held_ = true;
  pointerId_ = data.pointerId;
  Follow(data.position);
}

void Joystick::OnDrag(const PointerEventData& data) {
  if (held_ && data.pointerId == pointerId_) Follow(data.position);
}

void Joystick::OnPointerUp(const PointerEventData& data) {
  if (held_ && data.pointerId == pointerId_) Release();
}

void Joystick::Follow(Vector2 canvasPoint) {
  assert(handleRange > 0.0f && "a joystick needs a positive handleRange");
  const Vector2 centre = FrameOf(*gameObject()).canvasRect().center();
  Vector2 d = (canvasPoint - centre) / handleRange;
  // With handleRange 100, an offset of (30, 40) gives (0.3, 0.4), while (300, 400) is cut to (0.6,
  // 0.8).
  if (d.sqrMagnitude() > 1.0f) d = d.normalized();
  direction_ = d;
  if (RectTransform* knob = handle.get()) knob->anchoredPosition = direction_ * handleRange;
}

void Joystick::Release() {
  held_ = false;
  direction_ = Vector2::zero();
  if (RectTransform* knob = handle.get()) knob->anchoredPosition = Vector2::zero();
}

}  // namespace engine
