// The fades over a full-screen black overlay and the time-scale restore, shared by the fight scene, its
// panels and the menu, so every scene fades and leaves slow motion the same way.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/coro/sequence.h"

namespace engine {
class Image;
}

namespace game {

// From opaque to clear over `time` seconds of scaled time, then switches the overlay off.
engine::Sequence FadeIn(engine::Ref<engine::Image> overlay, float time);
// From clear to opaque over `time` seconds of scaled time, then loads `nameScene`.
engine::Sequence FadeOut(engine::Ref<engine::Image> overlay, float time, std::string nameScene);
// Time scale `normal` (1 unless a pause gives back the slow motion it stopped) at once. Each frame it
// resumes to find the scale changed again it sets `normal` anew; the first frame it finds `normal` it
// waits one frame more and ends (or earlier, with its owner). The physics step length is the fighters'
// business and stays as it is.
engine::Sequence RestoreNormalTimeScale(float normal = 1.0f);

}  // namespace game
