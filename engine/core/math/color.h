// RGBA colour with float channels in 0..1.
#pragma once

#include <ostream>

namespace engine {

struct Color {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  // From 0..255 channels, the way artists write colours.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    // 255 maps to exactly 1 and 51 to 0.2. Nothing is clamped, so 510 gives 2.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  // Alpha is scaled along with the colour and nothing is clamped: opaque white times 0.5 is (0.5,
  // 0.5, 0.5, 0.5).
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  // Compares the floats exactly, so colours that differ only by rounding are unequal.
  constexpr bool operator==(const Color&) const = default;
  static Color Lerp(Color x, Color y, float t) {
    // Limits t so the blend cannot run past either colour; 1.5 counts as 1 and -0.2 as 0.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
};

inline std::ostream& operator<<(std::ostream& os, Color c) {
  return os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
