// Null-safe writes to the widgets the match reaches by path: a missing widget is skipped, as scene data
// may leave one out.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math/color.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"

namespace game {

inline void SetShown(engine::Transform* widget, bool show) {
  if (widget) widget->gameObject()->SetActive(show);
}

// Shows or hides the object a label sits under (the banners).
inline void ShowParentOf(const engine::Ref<engine::Text>& label, bool show) {
  if (label) SetShown(label->transform()->parent(), show);
}

inline engine::Text* LabelOf(engine::Transform* widget) {
  return widget ? widget->gameObject()->GetComponent<engine::Text>() : nullptr;
}

inline void SetLabel(engine::Transform* widget, std::string text) {
  if (engine::Text* label = LabelOf(widget)) label->text = std::move(text);
}

inline void SetLabel(engine::Transform* widget, std::string text, engine::Color color) {
  if (engine::Text* label = LabelOf(widget)) {
    label->text = std::move(text);
    label->color = color;
  }
}

}  // namespace game
