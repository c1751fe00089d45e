/*
 * Connects the game thread to SDL's audio thread. Sync runs on the game side, turning play
 * requests into mixer voices and updating those already playing; Callback runs on the device
 * thread and asks the same mixer for samples. The mixer has no lock of its own, so Sync holds the
 * device lock while it touches it.
 */
#include "platform/sdl/audio_backend.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace platform {

// Closing the device ends the callbacks before the mixer they use is destroyed with the other
// members.
AudioBackend::~AudioBackend() {
  if (device_) SDL_CloseAudioDevice(device_);
}

// Halts the callbacks themselves, separately from the mixer's pause that Sync sets.
void AudioBackend::Pause(bool paused) {
  if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

bool AudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log::Warning("audio: no audio driver (", SDL_GetError(), "); playing silent");
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;  // about 11 ms: a hit should sound with the frame it lands on
  want.callback = &AudioBackend::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // Only the rate may differ from the request; SDL converts format and channels, so Callback can
  // count on stereo floats.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device_) {
    engine::Log::Warning("audio: no output device (", SDL_GetError(), "); playing silent");
    return false;
  }
  // Sounds are made for the rate actually obtained. The device opens paused and starts on the next
  // line.
  bank_ = std::make_unique<SoundBank>(have.freq);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioBackend::Callback(void* self, Uint8* stream, int bytes) {
  auto* backend = static_cast<AudioBackend*>(self);
  // A stereo frame is 8 bytes, so 4096 bytes are 512 frames.
  backend->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void AudioBackend::Sync() {
  engine::AudioSystem* system = engine::AudioSystem::Current();
  if (!system) return;
  // Taken before the device check, or requests would pile up in a silent run.
  std::vector<engine::PlayRequest> requests = system->TakeRequests();
  if (!device_) return;

  SDL_LockAudioDevice(device_);
  mixer_.SetPaused(engine::AudioListener::pause());
  for (engine::PlayRequest& r : requests) {
    engine::AudioSource* source = r.source.get();
    if (!source || !r.clip) continue;
    Samples samples = bank_->Find(r.clip->sound);
    if (!samples) {
      // insert reports true only for a new name, so each clip name is logged once.
      if (warned_.insert(r.clip->name).second)
        engine::Log::Warning("audio: no sound for clip '", r.clip->name, "'; it stays silent");
      continue;
    }
    // One-shots overlap freely. A replaced sound's record stays in playing_ until the sweep below
    // finds its voice gone.
    if (!r.oneShot) {
      // A new Play() replaces what the source was playing.
      for (Playing& p : playing_)
        if (!p.request.oneShot && p.request.source == r.source) mixer_.Stop(p.voice);
    }
    const bool loop = !r.oneShot && source->loop;
    const AudioMixer::VoiceId voice =
        mixer_.Start(samples, engine::AudioSystem::EffectiveVolume(r), source->pitch, loop);
    // The request is moved last, because starting the voice still reads it.
    playing_.push_back({std::move(r), voice});
  }
  std::erase_if(playing_, [&](const Playing& p) {
    engine::AudioSource* source = p.request.source.get();
    // A sound ends with its source, one-shots included.
    if (!source) {
      mixer_.Stop(p.voice);
      return true;
    }
    // A clip without a length cannot tell its end from a Stop(); it plays out.
    const bool stopped = !p.request.oneShot && !source->isPlaying() && p.request.clip->length > 0.0f;
    const bool over = !mixer_.IsPlaying(p.voice) || stopped;
    if (over)
      mixer_.Stop(p.voice);
    else
      mixer_.SetGain(p.voice, engine::AudioSystem::EffectiveVolume(p.request), source->pitch);
    return over;
  });
  SDL_UnlockAudioDevice(device_);
}

}  // namespace platform
