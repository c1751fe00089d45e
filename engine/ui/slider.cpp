/*
 * Keeps a value inside its two bounds and mirrors it in the anchors of the optional fill and
 * handle. Code and pointer input both end in Set, which clamps, stores, refreshes the visuals and
 * only then notifies.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/ui/ui_layout_internal.h"

namespace engine {

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetMinValue(float minValue) {
  if (std::isnan(minValue)) return;
  minValue_ = minValue;
  // Needed even when the value stays put, since its normalized position shifts with the bound.
  Set(value_, true);
}

void Slider::SetMaxValue(float maxValue) {
  if (std::isnan(maxValue)) return;
  maxValue_ = maxValue;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  return minValue_ == maxValue_ ? 0.0f : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::Set(float value, bool notify) {
  if (std::isnan(value)) return;
  // Ordering the bounds first keeps std::clamp defined when minValue_ exceeds maxValue_.
  const float clamped = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  const bool changed = clamped != value_;
  value_ = clamped;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::OnEnable() { UpdateVisuals(); }

void Slider::OnPointerDown(const PointerEventData& data) { DragTo(data.position); }
void Slider::OnDrag(const PointerEventData& data) { DragTo(data.position); }

void Slider::DragTo(Vector2 canvasPoint) {
  if (!interactable) return;
  const Rect r = FrameOf(*gameObject()).canvasRect();
  if (r.width <= 0.0f) return;
  // With r.x 100 and width 200, a pointer at x 150 gives 0.25, which on bounds 0 to 10 sets 2.5.
  const float t = Mathf::Clamp01((canvasPoint.x - r.x) / r.width);
  SetValue(Mathf::LerpUnclamped(minValue_, maxValue_, t));
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect.get()) fill->anchorMax.x = t;
  if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

}  // namespace engine
