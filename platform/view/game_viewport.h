// Where the game is drawn inside the window. The game is landscape: a window at least as wide as 4:3
// (the narrowest screen the fight camera frames) shows it whole; a narrower one — a portrait window —
// shows it in a centred 4:3 band across its full width, with black bars above and below. The engine's
// screen (UI canvases, pointer positions, the camera's aspect) is the band.
#pragma once

#include "platform/view/render_math.h"

namespace platform {

// In drawable pixels, origin bottom-left.
struct Viewport {
  int x = 0, y = 0, width = 1, height = 1;
  bool operator==(const Viewport&) const = default;
  float aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};

inline constexpr float kNarrowestGameAspect = 4.0f / 3.0f;

Viewport GameViewport(int drawableWidth, int drawableHeight);

// Clip space of the band to clip space of the whole drawable: a projection made for the band's aspect,
// multiplied by this, draws into the band.
Mat4 IntoViewport(const Viewport& band, int drawableWidth, int drawableHeight);

}  // namespace platform
