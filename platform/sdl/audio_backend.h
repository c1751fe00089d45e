// Plays the engine's audio through an SDL audio device: each frame it takes the AudioSystem's play
// requests, starts them from the synthesized sound bank, and keeps every playing sound's volume
// (master × source × scale), pitch, mute and stop in step with its source. Without a device the
// requests are still taken, and nothing is heard.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "platform/sdl/audio_mixer.h"

namespace platform {

class AudioBackend {
 public:
  AudioBackend() = default;
  ~AudioBackend();
  AudioBackend(const AudioBackend&) = delete;
  AudioBackend& operator=(const AudioBackend&) = delete;

  // Opens the default output device; false (and one log line) when there is none.
  bool Open();
  // After each engine frame.
  void Sync();
  // Silent while the game does not run (the window is away).
  void Pause(bool paused);

 private:
  struct Playing {
    engine::PlayRequest request;
    AudioMixer::VoiceId voice;
  };
  static void Callback(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<SoundBank> bank_;
  AudioMixer mixer_;
  std::vector<Playing> playing_;
  std::set<std::string> warned_;
};

}  // namespace platform
