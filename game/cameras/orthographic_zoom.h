// The zoom both camera controllers run: the orthographic size eases to a goal over 0.35 s of physics time.
#pragma once

#include "engine/core/object.h"
#include "engine/coro/sequence.h"

namespace engine {
class Camera;
}

namespace game {

inline constexpr float kZoomSeconds = 0.35f;

// Each physics step the size closes the share t / 0.35 of what is left to `size`, t counting the physics
// time since the start (the first step none of it), so by the end next to nothing is left. Run it in a
// handle field and restart it to change the goal. Ends early when the camera goes.
engine::Sequence ZoomOrthographic(engine::Ref<engine::Camera> camera, float size);

}  // namespace game
