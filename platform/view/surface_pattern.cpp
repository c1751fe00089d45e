/*
 * Picks the procedural pattern for a texture name by exact, case-sensitive comparison.
 */
#include "platform/view/surface_pattern.h"

namespace platform {

SurfacePattern PatternOf(std::string_view texture) {
  if (texture.empty()) return SurfacePattern::None;
  if (texture == kCloudsTexture) return SurfacePattern::Clouds;
  return SurfacePattern::Energy;
}

}  // namespace platform
