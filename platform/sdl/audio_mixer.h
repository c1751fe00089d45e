// Mixes the playing voices into the device's stereo float buffer. Pure and single-threaded: the audio
// backend calls it from the device thread under the device lock and changes voices under the same lock.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/sound_synth.h"

namespace platform {

class AudioMixer {
 public:
  using VoiceId = uint64_t;

  // Starts `samples` (mono, at the device rate); pitch is the playback speed factor.
  VoiceId Start(Samples samples, float gain, float pitch, bool loop);
  void SetGain(VoiceId voice, float gain, float pitch);
  void Stop(VoiceId voice);
  bool IsPlaying(VoiceId voice) const;
  // While paused nothing advances and the output is silent.
  void SetPaused(bool paused) { paused_ = paused; }

  // Writes `frames` stereo frames (interleaved L R) of the mix, clipped to −1..1.
  void Mix(float* stereo, int frames);

 private:
  struct Voice {
    VoiceId id;
    Samples samples;
    double position = 0.0;  // in samples
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
  };
  std::vector<Voice> voices_;
  VoiceId nextId_ = 1;
  bool paused_ = false;
};

}  // namespace platform
