/*
 * Answers layout queries by walking the parent chain on each call.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_layout_internal.h"

namespace engine {

Rect RectTransform::canvasRect() const { return FrameOf(*gameObject()).canvasRect(); }

Canvas* RectTransform::canvas() const {
  // Overwritten at each canvas met on the way up, so the outermost one wins.
  Canvas* root = nullptr;
  for (Transform* t = transform(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  return root;
}

}  // namespace engine
