// The sounds a clip may ask for (engine::SynthSound), synthesized at start: mono float samples.
//   Tick     a short UI tick (0.06 s)
//   Refusal  two low blips for a refused press (0.12 s)
//   Thump    a blow landing: a thump under a noise crack (0.28 s)
//   Sweep    swept noise for dashes and swings (0.4 s)
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace platform {

using Samples = std::shared_ptr<const std::vector<float>>;

class SoundBank {
 public:
  explicit SoundBank(int sampleRate);

  // The samples of a sound; null for None.
  Samples Find(engine::SynthSound sound) const;
  // Every sound but None, with its length in seconds.
  static const std::array<std::pair<engine::SynthSound, float>, 4>& Lengths();

 private:
  std::array<Samples, 5> sounds_;  // by SynthSound
};

}  // namespace platform
