#include "engine/ui/ui_layout_internal.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

Rect UIFrame::canvasRect() const {
  Vector2 a = origin + Mul(scale, min);
  Vector2 b = origin + Mul(scale, min + size);
  // A negative scale mirrors the widget; the rectangle stays the same area.
  Rect r;
  r.x = a.x < b.x ? a.x : b.x;
  r.y = a.y < b.y ? a.y : b.y;
  r.width = a.x < b.x ? b.x - a.x : a.x - b.x;
  r.height = a.y < b.y ? b.y - a.y : a.y - b.y;
  return r;
}

Vector2 UIFrame::CanvasToLocal(Vector2 p) const {
  return {scale.x != 0.0f ? (p.x - origin.x) / scale.x : 0.0f,
          scale.y != 0.0f ? (p.y - origin.y) / scale.y : 0.0f};
}

UIFrame RootFrame(const Canvas* canvas) {
  UIFrame f;
  f.size = canvas ? canvas->size() : Canvas().referenceResolution;
  return f;
}

UIFrame ChildFrame(const UIFrame& parent, const GameObject& child) {
  const RectTransform* rt = child.GetComponent<RectTransform>();
  if (!rt) return parent;
  const Vector2 anchorLo = parent.min + Mul(parent.size, rt->anchorMin);
  const Vector2 anchorHi = parent.min + Mul(parent.size, rt->anchorMax);
  const Vector2 span = anchorHi - anchorLo;
  const Vector2 pivotAt = anchorLo + Mul(span, rt->pivot) + rt->anchoredPosition;
  const Vector3 s = child.transform()->localScale();

  UIFrame f;
  f.size = span + rt->sizeDelta;
  f.min = -Mul(f.size, rt->pivot);
  f.origin = parent.origin + Mul(parent.scale, pivotAt);
  f.scale = Mul(parent.scale, {s.x, s.y});
  return f;
}

UIFrame FrameOf(const GameObject& go, const Canvas** canvasOut) {
  // The top-most canvas is the root; a canvas nested inside it lays out like any other element.
  std::vector<const GameObject*> chain;  // from `go` up to the root of its tree
  size_t rootIndex = 0;
  const Canvas* canvas = nullptr;
  for (const Transform* t = go.transform(); t; t = t->parent()) {
    chain.push_back(t->gameObject());
    if (const auto* c = t->gameObject()->GetComponent<Canvas>()) {
      canvas = c;
      rootIndex = chain.size();
    }
  }
  if (canvasOut) *canvasOut = canvas;
  if (canvas) chain.resize(rootIndex - 1);  // the canvas object itself is the root frame
  UIFrame f = RootFrame(canvas);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = ChildFrame(f, **it);
  return f;
}

}  // namespace engine
