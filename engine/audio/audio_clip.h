// AudioClip: a sound asset by name. Sources share clips by std::shared_ptr. Until the game has sound
// files, a clip says which synthesized sound the backend plays for it.
#pragma once

#include <string>

namespace engine {

// A short tick, two low blips (a refusal), a thump under a noise crack, a swept noise; None is silent.
enum class SynthSound { None, Tick, Refusal, Thump, Sweep };

struct AudioClip {
  std::string name;
  float length = 0.0f;  // seconds at pitch 1
  SynthSound sound = SynthSound::None;
};

}  // namespace engine
