// Slider: a value between minValue and maxValue, set by code or by dragging along the slider's width.
// Setting a different value (from code too) runs onValueChanged.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Slider : public Behaviour<Slider, PointerHandler> {
 public:
  bool interactable = true;
  UIEvent<float> onValueChanged;
  // Optional visuals that follow the value: the fill's right anchor, the handle's horizontal anchors.
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  float value() const { return value_; }
  // Clamped to minValue..maxValue; NaN is ignored.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  // Changing a bound clamps the value again (and notifies if that moves it).
  void SetMinValue(float minValue);
  void SetMaxValue(float maxValue);
  // The value as 0..1 of the range.
  float normalizedValue() const;

  void OnEnable() override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

 private:
  void Set(float value, bool notify);
  void DragTo(Vector2 canvasPoint);
  void UpdateVisuals();

  float value_ = 0.0f;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
};

}  // namespace engine
