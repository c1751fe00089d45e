// "Showcase": the attract mode. Two fighters spar on their own in an arena under the showcase camera
// (CameraFollow2), each with a colour bar above it that keeps facing the camera. Nothing here reads or
// writes the saved state, so it can run before the menu or between matches.
#pragma once

namespace content {

inline constexpr const char* kShowcase = "Showcase";

void BuildShowcase();

}  // namespace content
