/*
 * Picks the part of the drawable the game fills and builds the matrix that moves a projection into
 * it. Both functions raise sizes below 1 to 1, so a drawable of zero size causes no division by
 * zero.
 */
#include "platform/view/game_viewport.h"

#include <algorithm>
#include <cmath>

namespace platform {

Viewport GameViewport(int drawableWidth, int drawableHeight) {
  const int w = std::max(1, drawableWidth), h = std::max(1, drawableHeight);
  if (static_cast<float>(w) >= kNarrowestGameAspect * static_cast<float>(h)) return {0, 0, w, h};
  // A 900x1600 drawable gives a band 900 / (4/3) = 675 high, starting at y = (1600 - 675) / 2 =
  // 462.
  const int bandHeight =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(w) / kNarrowestGameAspect)));
  return {0, (h - bandHeight) / 2, w, bandHeight};
}

Mat4 IntoViewport(const Viewport& band, int drawableWidth, int drawableHeight) {
  const float w = static_cast<float>(std::max(1, drawableWidth)),
              h = static_cast<float>(std::max(1, drawableHeight));
  // The band's centre in clip space, and its half extents.
  const float cx = (2.0f * static_cast<float>(band.x) + static_cast<float>(band.width)) / w - 1.0f;
  const float cy = (2.0f * static_cast<float>(band.y) + static_cast<float>(band.height)) / h - 1.0f;
  return Mat4::Translation({cx, cy, 0.0f}) *
         Mat4::Scale({static_cast<float>(band.width) / w, static_cast<float>(band.height) / h, 1.0f});
}

}  // namespace platform
