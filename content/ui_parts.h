// Small builders for canvas widgets in the 1920×1080 reference canvas (origin bottom-left, y up).
#pragma once

#include <string>

#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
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

// A sprite by name and the shape it is drawn as (the game has no image files yet). None: a plain
// rectangle of the image's colour.
struct Sprite {
  std::string name;
  engine::ImageShape shape = engine::ImageShape::Rect;
};
inline const Sprite kWideButton{"ui_button_wide", engine::ImageShape::Pill};
inline const Sprite kRoundButton{"ui_button_round", engine::ImageShape::Disc};
inline const Sprite kButtonRing{"ui_button_ring", engine::ImageShape::Ring};
inline const Sprite kRoundMark{"ui_round_mark", engine::ImageShape::Disc};
inline const Sprite kJoystickBase{"ui_joystick_base", engine::ImageShape::Disc};
inline const Sprite kJoystickKnob{"ui_joystick_knob", engine::ImageShape::Disc};

engine::GameObject* Widget(std::string name, engine::Transform* parent, const Place& place);
engine::Image* AddImage(engine::GameObject* go, engine::Color color, Sprite sprite = {});
engine::Image* Panel(std::string name, engine::Transform* parent, const Place& place, engine::Color color,
                     Sprite sprite = {});
engine::Text* Label(std::string name, engine::Transform* parent, const Place& place, std::string text,
                    int fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    engine::Color color = engine::Color::white());

// A display bar: child 0 "Background", child 1 "FillArea" holding the fill. With `lagging`, the fill
// area's child 0 is a second bar ("SubBar", drawn behind) and child 1 the fill. Not draggable.
engine::Slider* Bar(std::string name, engine::Transform* parent, const Place& place, engine::Color fill,
                    bool lagging = false);

}  // namespace content
