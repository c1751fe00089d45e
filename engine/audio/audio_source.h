// AudioSource: plays clips from its object. Play() and PlayOneShot() put a play request in the
// AudioSystem's queue for the backend; the backend reads the source's volume, mute and pitch while
// the sound plays. isPlaying follows the main clip (not one-shots) with the unscaled frame time until
// its length, or for ever when looping. Hiding the object stops it.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Behaviour<AudioSource> {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback speed factor
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;  // plays `clip` whenever the object is shown

  // Starts `clip` from the beginning. A source that is hidden, off or without a clip logs and stays silent.
  void Play();
  void Stop();
  // Plays `oneShot` once over whatever the source plays, at `volumeScale` of the source's volume.
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);

  bool isPlaying() const { return playing_; }
  float time() const { return time_; }  // seconds into the clip

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  friend class AudioSystem;
  void Advance(float seconds);

  bool playing_ = false;
  float time_ = 0.0f;
  int startedFrame_ = -1;  // the frame a Play() inside a frame happened in: no time passes for it there
};

}  // namespace engine
