// Text: a label drawn in the widget's rectangle.
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// clang-format off
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
// clang-format on

class Text : public Behaviour<Text, Graphic> {
 public:
  std::string text;   // UTF-8
  int fontSize = 14;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace engine
