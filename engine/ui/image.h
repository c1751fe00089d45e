// Image: a sprite drawn in the widget's rectangle, tinted by `color`; Filled images show only the part
// `fillAmount` covers (HP and cooldown bars).
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
// The shape a sprite is drawn as while the game has no image files: a plain or rounded rectangle, a pill
// (ends fully round), a disc, a ring, or a head-and-shoulders portrait placeholder.
enum class ImageShape { Rect, Rounded, Pill, Disc, Ring, Portrait };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Behaviour<Image, Graphic> {
 public:
  std::string sprite;  // sprite name
  ImageShape shape = ImageShape::Rect;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 fills from the left, 1 from the right; Vertical: 0 from the bottom, 1 from the top;
  // Radial360: starts at 0 bottom, 1 right, 2 top, 3 left, and fills clockwise.
  int fillOrigin = 0;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; NaN reads as empty.
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
