// Internal to engine/ui: the layout step shared by RectTransform and the hit test, so a walk down a
// tree computes each rectangle once.
#pragma once

#include "engine/core/math/vector.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;
class GameObject;

// Where an element sits: its pivot in canvas units, the canvas units per local unit, and its own
// rectangle relative to the pivot in local units.
struct UIFrame {
  Vector2 origin;
  Vector2 scale{1.0f, 1.0f};
  Vector2 min;
  Vector2 size;

  Rect canvasRect() const;
  Vector2 CanvasToLocal(Vector2 canvasPoint) const;
};

// The canvas itself covers the screen; nullptr gives a screen of the reference resolution.
UIFrame RootFrame(const Canvas* canvas);
// The frame of `child` inside `parent` (its RectTransform and Transform scale; none of them: the parent's).
UIFrame ChildFrame(const UIFrame& parent, const GameObject& child);
// The frame of `go`, walking up to its root canvas; `canvasOut` receives that canvas (or nullptr).
UIFrame FrameOf(const GameObject& go, const Canvas** canvasOut = nullptr);

}  // namespace engine
