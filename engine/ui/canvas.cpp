/*
 * Derives one scale factor from the current screen size on each call and converts both ways with
 * it, so a resize needs no refresh here.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/math/mathf.h"
#include "engine/input/input.h"

namespace engine {

float Canvas::scaleFactor() const {
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
  const float byWidth = static_cast<float>(Input::screenWidth()) / referenceResolution.x;
  const float byHeight = static_cast<float>(Input::screenHeight()) / referenceResolution.y;
  // Blending in log space keeps a 50/50 match symmetric between too wide and too tall screens.
  const float t = Mathf::Clamp01(matchWidthOrHeight);
  // Ratios 2 and 0.5 at t = 0.5 have logs 1 and -1, which average to 0 and give scale 1; a linear
  // blend would give 1.25.
  return std::exp2(Mathf::LerpUnclamped(std::log2(byWidth), std::log2(byHeight), t));
}

Vector2 Canvas::size() const {
  return ScreenToCanvas(
      {static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())});
}

Vector2 Canvas::ScreenToCanvas(Vector2 screenPixels) const { return screenPixels / scaleFactor(); }
Vector2 Canvas::CanvasToScreen(Vector2 canvasUnits) const { return canvasUnits * scaleFactor(); }

}  // namespace engine
