// RectTransform: a widget's place in its parent's rectangle, in canvas units. The anchors are fractions
// of the parent's rectangle; with both anchors at one point sizeDelta is the size, with spread anchors it
// is added to the anchored span. anchoredPosition places the pivot relative to the anchors.
//
// The object's Transform still gives the scale (a pressed button grows around its pivot); its local
// position and rotation are not used by the UI. An object without a RectTransform inside a UI tree takes
// its parent's rectangle.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/vector.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;

class RectTransform : public Behaviour<RectTransform> {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100.0f, 100.0f};

  // The rectangle on screen in canvas units, through every parent up to the canvas. Outside any canvas
  // the parent is a screen of the reference resolution.
  Rect canvasRect() const;
  // The root canvas of this widget's tree, or nullptr (valid for the current call only).
  Canvas* canvas() const;
};

}  // namespace engine
