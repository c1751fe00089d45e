// Scalar helpers used by engine and game alike.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest normal float, not the rounding step at 1.
inline constexpr float Epsilon = 1.17549435e-38f;

// Needs lo <= hi. The low bound is tested first, so Clamp(5, 10, 0) returns 10.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float Abs(float v) { return std::fabs(v); }
inline float Min(float a, float b) { return a < b ? a : b; }
inline float Max(float a, float b) { return a > b ? a : b; }
inline float MoveTowards(float current, float target, float maxDelta) {
  // Returning the target itself prevents overshoot: with maxDelta 3, 9 towards 10 gives 10, while
  // 0 gives 3.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
// True when a and b differ by less than the float resolution at their magnitude.
inline bool Approximately(float a, float b) {
  // The Epsilon term is a floor for values near zero, where the relative tolerance vanishes.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
// Wraps an angle in degrees into [-180, 180).
inline float WrapAngle(float degrees) {
  // fmod keeps the dividend's sign, hence the lift below: -190 gives -10, then 350, then 170.
  float a = std::fmod(degrees + 180.0f, 360.0f);
  if (a < 0.0f) a += 360.0f;
  return a - 180.0f;
}
// Signed shortest turn: 350 to 10 is -340, which wraps to 20.
inline float DeltaAngle(float current, float target) { return WrapAngle(target - current); }

}  // namespace engine::Mathf
