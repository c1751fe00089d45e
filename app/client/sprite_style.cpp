/*
 * Derives a shape, corner radius and base colour from the words in a lower-cased sprite name. The
 * portrait prefix is tested first, then ring, disc and pill words anywhere in the name, and the
 * first match decides. No state is kept between calls.
 */
#include "app/client/sprite_style.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace client {

namespace {

bool Has(const std::string& lower, std::string_view word) { return lower.find(word) != std::string::npos; }

// The number after the last underscore, or -1.
int TrailingNumber(std::string_view s) {
  // "portrait_12" gives 12; "portrait", "portrait_" and "portrait_a1" all give -1.
  const size_t at = s.rfind('_');
  if (at == std::string_view::npos || at + 1 >= s.size()) return -1;
  int n = 0;
  for (char c : s.substr(at + 1)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

engine::Color Hue(int n) {
  // Golden-angle steps keep neighbouring numbers far apart on the colour wheel.
  const float h = std::fmod(static_cast<float>(n) * 137.508f, 360.0f) / 60.0f;
  // For n = 1, h is about 2.29 and x about 0.29, so the third entry gives green with a little
  // blue. The return line then lifts each channel into 0.25 to 0.90, away from black and full
  // glare.
  const float x = 1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f);
  const std::array<engine::Color, 6> sextant = {
      {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}}};
  const engine::Color c = sextant[static_cast<size_t>(h) % 6];
  return {0.25f + 0.65f * c.r, 0.25f + 0.65f * c.g, 0.25f + 0.65f * c.b, 1.0f};
}

}  // namespace

SpriteStyle StyleOfSprite(std::string_view sprite, std::span<const engine::Color> portraitColors) {
  if (sprite.empty()) return {};
  std::string lower(sprite);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

  if (lower.starts_with("portrait")) {
    const int n = TrailingNumber(lower);
    SpriteStyle s{SpriteShape::Portrait, 0.12f, Hue(n < 0 ? 0 : n)};
    if (n >= 1 && static_cast<size_t>(n) <= portraitColors.size())
      s.base = portraitColors[static_cast<size_t>(n - 1)];
    // A listed colour may carry its own alpha; portraits are made opaque regardless.
    s.base.a = 1.0f;
    return s;
  }
  // Ahead of the disc words, so "round_ring" is a ring; likewise "round_button" is a disc, not a
  // pill.
  if (Has(lower, "ring")) return {SpriteShape::Ring, 0.0f};
  for (std::string_view word : {"round", "circle", "disc", "knob", "joystick", "mark", "dot"})
    if (Has(lower, word)) return {SpriteShape::Ellipse, 0.0f};
  for (std::string_view word : {"wide", "button", "pill"})
    if (Has(lower, word)) return {SpriteShape::Rounded, 0.5f};
  return {SpriteShape::Rounded, 0.15f};
}

}  // namespace client
