// How a sprite name is drawn without image files: as a shape the name suggests ("…round…" a disc,
// "…ring…" a ring, "…wide…" / "…button…" a pill, "portrait…" a head-and-shoulders placeholder in the
// character's colour), tinted by the image's colour. An empty name is a plain rectangle.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/math/color.h"

namespace client {

enum class SpriteShape { Rect, Rounded, Ellipse, Ring, Portrait };

struct SpriteStyle {
  SpriteShape shape = SpriteShape::Rect;
  float corner = 0.0f;                          // Rounded: corner radius as a share of the shorter side
  engine::Color base = engine::Color::white();  // multiplies the image's colour
};

// `portraitColors[n - 1]` colours the portrait whose name ends in "_n"; a number past the list gets a
// hue of its own.
SpriteStyle StyleOfSprite(std::string_view sprite, std::span<const engine::Color> portraitColors);

}  // namespace client
