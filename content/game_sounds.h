// The game's clips: the name each is known by, its length and the synthesized sound the desktop plays
// for it.
#pragma once

#include "engine/audio/audio_clip.h"

namespace content::sounds {

inline const engine::AudioClip kClickRight{"click_right", 0.08f, engine::SynthSound::Tick};
inline const engine::AudioClip kClickWrong{"click_wrong", 0.12f, engine::SynthSound::Refusal};
inline const engine::AudioClip kHit{"hit", 0.28f, engine::SynthSound::Thump};
inline const engine::AudioClip kWhoosh{"whoosh", 0.4f, engine::SynthSound::Sweep};

}  // namespace content::sounds
