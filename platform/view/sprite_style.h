// How an image is drawn without image files: as the shape it names (engine::ImageShape), tinted by its
// colour. A portrait takes its sprite's colour from the game's list, or a hue of its own.
#pragma once

#include <string_view>

#include "engine/core/math/color.h"
#include "engine/ui/image.h"
#include "platform/view/render_content.h"

namespace platform {

// What the UI shader draws, by the numbers it reads.
enum class SpriteShape { Rect, Rounded, Ellipse, Ring, Portrait };

struct SpriteStyle {
  SpriteShape shape = SpriteShape::Rect;
  float corner = 0.0f;                          // Rounded: corner radius as a share of the shorter side
  engine::Color base = engine::Color::white();  // multiplies the image's colour
};

SpriteStyle StyleOf(engine::ImageShape shape, std::string_view sprite, const RenderContent& content);

}  // namespace platform
