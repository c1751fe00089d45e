// Colours are authored as display (sRGB) values; lighting and blending happen in linear light.
#pragma once

#include <cmath>

#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"

namespace platform {

inline float ToLinear(float c) { return c <= 0.0f ? 0.0f : std::pow(c, 2.2f); }
inline engine::Color ToLinear(engine::Color c) { return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b), c.a}; }
inline engine::Vector3 LinearRgb(engine::Color c) { return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)}; }

}  // namespace platform
