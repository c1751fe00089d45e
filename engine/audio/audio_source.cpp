/*
 * Tracks the playhead of the main clip and queues sounds for the backend. Play resets the playhead
 * and pushes a request; AudioSystem::BeginFrame then calls Advance until the clip ends or Stop is
 * called. PlayOneShot only pushes a request and leaves the playhead alone.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("audio: source on '", name(), "' is hidden or off; not played");
    return;
  }
  if (!clip) {
    Log::Warning("audio: source on '", name(), "' has no clip to play");
    return;
  }
  playing_ = true;
  time_ = 0.0f;
  Engine* engine = Engine::CurrentOrNull();
  // Outside a frame -1 is stored, so the coming frame's BeginFrame does advance this source.
  startedFrame_ = engine && engine->inFrame() ? Time::frameCount() : -1;
  if (AudioSystem* audio = AudioSystem::Current())
    audio->Push({this, clip, 1.0f, false, AudioSystem::StampFrame()});
}

void AudioSource::Stop() {
  playing_ = false;
  time_ = 0.0f;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (!isActiveAndEnabled()) {
    Log::Warning("audio: source on '", name(), "' is hidden or off; one-shot not played");
    return;
  }
  if (!oneShot || std::isnan(volumeScale)) {
    Log::Warning("audio: one-shot on '", name(), "' without a clip or with a bad volume; not played");
    return;
  }
  if (AudioSystem* audio = AudioSystem::Current())
    audio->Push({this, std::move(oneShot), volumeScale, true, AudioSystem::StampFrame()});
}

void AudioSource::OnEnable() {
  // The clip test keeps a source without a clip from logging Play's warning at each enable.
  if (playOnAwake && clip) Play();
}

void AudioSource::Advance(float seconds) {
  // The absolute value makes a negative pitch move the playhead forward too.
  time_ += seconds * std::fabs(pitch);
  const float length = clip ? clip->length : 0.0f;
  if (time_ < length) return;
  if (loop && length > 0.0f) {
    // Keeps the overshoot: with length 2, time 1.9 plus 0.3 gives 2.2 and wraps to 0.2. A zero
    // length never gets here, as fmod by zero is NaN.
    time_ = std::fmod(time_, length);
  } else {
    Stop();
  }
}

}  // namespace engine
