// AudioSystem: advances the audio sources each frame and keeps the play requests of the frame for the
// backend. Requests not taken by the end of their frame are dropped at the start of the next one, so a
// headless run never piles them up.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

struct PlayRequest {
  Ref<AudioSource> source;
  std::shared_ptr<const AudioClip> clip;
  float volumeScale = 1.0f;  // of the source's volume: 1 for Play(), the given scale for a one-shot
  bool oneShot = false;
  int frame = 0;  // the frame it belongs to
};

class AudioSystem : public EngineSystem {
 public:
  // Resets the master volume and pause (AudioListener).
  AudioSystem();
  ~AudioSystem() override;

  // The system of the running engine, or nullptr.
  static AudioSystem* Current();

  void BeginFrame() override;

  const std::vector<PlayRequest>& requests() const { return requests_; }
  // Hands the waiting requests to the backend and empties the queue.
  std::vector<PlayRequest> TakeRequests();
  // How loud a request sounds now: master × source volume × its scale; 0 when muted, paused or the
  // source is gone.
  static float EffectiveVolume(const PlayRequest& request);
  // The frame a request or a start made now belongs to: between frames, the coming one.
  static int StampFrame();

 private:
  friend class AudioSource;
  void Push(PlayRequest request);

  std::vector<PlayRequest> requests_;
};

}  // namespace engine
