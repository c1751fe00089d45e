// Small builders for canvas widgets in the 1920×1080 reference canvas (origin bottom-left, y up).
#pragma once

#include <string>

#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Transform;
}  // namespace engine

namespace content {

// Where a widget sits in its parent: anchors as fractions of the parent, the pivot's offset from them,
// and the size added to the anchored span.
struct Place {
  engine::Vector2 anchorMin{0.5f, 0.5f};
  engine::Vector2 anchorMax{0.5f, 0.5f};
  engine::Vector2 pivot{0.5f, 0.5f};
  engine::Vector2 position;
  engine::Vector2 size{100.0f, 100.0f};
};

// Pinned to one point of the parent (`anchor`), the widget's `pivot` `position` away from it.
Place At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
         engine::Vector2 pivot = {0.5f, 0.5f});
// The whole parent, less the margins.
Place Fill(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);
// The same place seen in a mirror standing at the parent's vertical centre line.
Place Mirrored(Place p);

engine::GameObject* Widget(std::string name, engine::Transform* parent, const Place& place);
engine::Image* AddImage(engine::GameObject* go, engine::Color color, std::string sprite = "");
engine::Image* Panel(std::string name, engine::Transform* parent, const Place& place, engine::Color color,
                     std::string sprite = "");
engine::Text* Label(std::string name, engine::Transform* parent, const Place& place, std::string text,
                    int fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    engine::Color color = engine::Color::white());

// A display bar: child 0 "Background", child 1 "FillArea" holding the fill. With `lagging`, the fill
// area's child 0 is a second bar ("SubBar", drawn behind) and child 1 the fill. Not draggable.
engine::Slider* Bar(std::string name, engine::Transform* parent, const Place& place, engine::Color fill,
                    bool lagging = false);

}  // namespace content
