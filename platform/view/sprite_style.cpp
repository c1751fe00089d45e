/*
 * Chooses the shader shape, corner and base colour for an image. Only portraits use the sprite
 * name: it is hashed to a hue, which an entry in the game's list then replaces.
 */
#include "platform/view/sprite_style.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

engine::Color Hue(uint32_t n) {
  // Golden-angle steps keep neighbouring numbers far apart on the colour wheel.
  const float h = std::fmod(static_cast<float>(n % 1000u) * 137.508f, 360.0f) / 60.0f;
  // The channel that rises or falls within a sextant: h = 1.5 gives x = 0.5, halfway from yellow
  // to green.
  const float x = 1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f);
  const std::array<engine::Color, 6> sextant = {
      {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}}};
  const engine::Color c = sextant[static_cast<size_t>(h) % 6];
  // Squeezes each channel into 0.25..0.9.
  return {0.25f + 0.65f * c.r, 0.25f + 0.65f * c.g, 0.25f + 0.65f * c.b, 1.0f};
}

// The same number for the same name on every run.
uint32_t NameNumber(std::string_view name) {
  uint32_t n = 2166136261u;
  // Unsigned overflow wraps by definition, and the cast gives the same bytes whether char is
  // signed or not.
  for (char c : name) n = (n ^ static_cast<unsigned char>(c)) * 16777619u;
  return n;
}

}  // namespace

SpriteStyle StyleOf(engine::ImageShape shape, std::string_view sprite, const RenderContent& content) {
  switch (shape) {
    case engine::ImageShape::Rect:
      return {};
    case engine::ImageShape::Rounded:
      return {SpriteShape::Rounded, 0.15f};
    case engine::ImageShape::Pill:
      return {SpriteShape::Rounded, 0.5f};
    case engine::ImageShape::Disc:
      return {SpriteShape::Ellipse, 0.0f};
    case engine::ImageShape::Ring:
      return {SpriteShape::Ring, 0.0f};
    case engine::ImageShape::Portrait:
      break;
  }
  SpriteStyle s{SpriteShape::Portrait, 0.12f, Hue(NameNumber(sprite))};
  if (auto it = content.portraitColors.find(sprite); it != content.portraitColors.end()) s.base = it->second;
  // A listed colour's own alpha is dropped.
  s.base.a = 1.0f;
  return s;
}

}  // namespace platform
