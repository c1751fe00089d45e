// AudioListener: the ear of the scene (put one on the camera) and the master controls of all sound.
// The master state is reset whenever an AudioSystem is created or destroyed.
#pragma once

#include "engine/core/component.h"

namespace engine {

class AudioListener : public Behaviour<AudioListener> {
 public:
  // Master volume 0..1, applied on top of every source.
  static float volume();
  // Clamped to 0..1; NaN logs and changes nothing.
  static void SetVolume(float volume);
  // While paused no source advances and nothing is heard.
  static bool pause();
  static void SetPause(bool paused);

  static void ResetMaster();
};

}  // namespace engine
