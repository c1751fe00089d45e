/*
 * Queues play requests stamped with a frame number and moves playing sources forward. Sources push
 * requests; the backend takes them with TakeRequests and can ask EffectiveVolume, which reads the
 * live source and master state.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/core/math/mathf.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

AudioSystem::AudioSystem() { AudioListener::ResetMaster(); }
AudioSystem::~AudioSystem() { AudioListener::ResetMaster(); }

AudioSystem* AudioSystem::Current() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

int AudioSystem::StampFrame() {
  Engine* engine = Engine::CurrentOrNull();
  return engine && engine->inFrame() ? Time::frameCount() : Time::frameCount() + 1;
}

void AudioSystem::BeginFrame() {
  const int frame = Time::frameCount();
  // Runs before the pause test, so old requests are dropped while paused too. At frame 8 a request
  // stamped 7 goes, while one made between the frames carries 8 and stays.
  std::erase_if(requests_, [frame](const PlayRequest& r) { return r.frame < frame; });
  if (AudioListener::pause()) return;
  const float dt = Time::unscaledDeltaTime();
  for (AudioSource* s : World::Current().FindObjectsOfType<AudioSource>())
    if (s->playing_ && s->startedFrame_ != frame) s->Advance(dt);
}

std::vector<PlayRequest> AudioSystem::TakeRequests() {
  std::vector<PlayRequest> out = std::move(requests_);
  // A moved-from vector has unspecified contents, so it is emptied explicitly.
  requests_.clear();
  return out;
}

float AudioSystem::EffectiveVolume(const PlayRequest& request) {
  const AudioSource* s = request.source.get();
  if (!s || s->mute || AudioListener::pause()) return 0.0f;
  // The scale has no upper limit, so a one-shot can exceed its source's volume.
  return AudioListener::volume() * Mathf::Clamp01(s->volume) * std::max(0.0f, request.volumeScale);
}

void AudioSystem::Push(PlayRequest request) { requests_.push_back(std::move(request)); }

}  // namespace engine
