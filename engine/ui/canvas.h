// Canvas: the root of a UI tree. Widgets are laid out in canvas units on a reference resolution; the
// canvas scales with the screen, keeping the reference height, the reference width, or a blend of the
// two (matchWidthOrHeight 0 = width, 1 = height, blended logarithmically in between).
// Canvas units have their origin at the bottom-left corner of the screen, y up.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/vector.h"
#include "engine/render/enabled_registry.h"

namespace engine {

class Canvas : public Behaviour<Canvas> {
 public:
  Vector2 referenceResolution{1920.0f, 1080.0f};
  float matchWidthOrHeight = 0.0f;
  // Canvases with a higher order draw on top of (and catch pointers before) lower ones.
  int sortingOrder = 0;

  // Screen pixels per canvas unit for the current screen size.
  float scaleFactor() const;
  // The whole screen in canvas units.
  Vector2 size() const;
  Vector2 ScreenToCanvas(Vector2 screenPixels) const;
  Vector2 CanvasToScreen(Vector2 canvasUnits) const;

  // Listed for the renderer while enabled and shown (enabled_registry.h).
  void OnEnable() override { EnabledRegistry<Canvas>::Add(this); }
  void OnDisable() override { EnabledRegistry<Canvas>::Remove(this); }
  ~Canvas() override { EnabledRegistry<Canvas>::Remove(this); }
};

}  // namespace engine
