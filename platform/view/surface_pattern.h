// The client draws no image files: a material's main texture ("_MainTex") names one of a few patterns
// the mesh shader paints procedurally, placed by the texture's offset and scale, so a UvScroll that
// slides the offset makes the pattern flow across the surface.
#pragma once

#include <string_view>

namespace platform {

enum class SurfacePattern {
  None = 0,    // plain colour: no texture set
  Clouds = 1,  // soft light patches, for backdrops
  Energy = 2,  // bright bands, for auras and beams
};

inline constexpr std::string_view kCloudsTexture = "clouds";
inline constexpr std::string_view kEnergyTexture = "energy";

// The pattern a texture name stands for; a name the client does not know draws as energy bands, so a
// texture set on an effect is never silently invisible.
SurfacePattern PatternOf(std::string_view texture);

}  // namespace platform
