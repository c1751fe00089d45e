// What the UI shows this frame, in drawing order and in screen pixels (origin bottom-left, y up):
// every shown, enabled Image and Text (and the text of input fields) under the root canvases, lowest
// sortingOrder first, then in tree order, so later siblings and deeper children land on top. The
// rectangles follow the same layout as the UI's hit test: each widget's rectangle in the 1920×1080
// reference canvas, scaled to the screen by the canvas's scale factor. Sliders and joysticks show
// through their images: the fill, handle and knob rectangles follow their values.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
class Image;
class World;
}  // namespace engine

namespace platform {

struct UiItem {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  engine::Rect pixels;
  bool mirrorX = false, mirrorY = false;  // a negative scale on the way down
  engine::Color color;
  const engine::GameObject* object = nullptr;  // valid for the current frame only
  const engine::Image* image = nullptr;        // Kind::Image
  std::string text;                            // Kind::Text
  int fontSize = 0;                            // canvas units
  float fontPixels = 0.0f;                     // on screen, with the widget's scale
  engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
};

// Buttons under a held pointer draw darker; `pressed` lists the objects those pointers went down on.
std::vector<UiItem> LayoutUi(const engine::World& world,
                             const std::vector<const engine::GameObject*>& pressed = {});

// The part of an image item's rectangle its fill shows: all of it for simple and radial images.
engine::Rect FilledPart(const UiItem& item);

// "Canvas/Panel/Bar/Fill": the object's name and those of its parents, for screenshot layouts.
std::string PathOf(const engine::GameObject& object);

}  // namespace platform
