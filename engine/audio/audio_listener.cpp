/*
 * Holds master volume and pause as globals, so they belong to no listener instance and AudioSystem
 * can read them without one.
 */
#include "engine/audio/audio_listener.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/math/mathf.h"

namespace engine {

namespace {
float g_volume = 1.0f;
bool g_pause = false;
}  // namespace

float AudioListener::volume() { return g_volume; }

void AudioListener::SetVolume(float volume) {
  // Tested before clamping, because ordering comparisons with NaN are false.
  if (std::isnan(volume)) {
    Log::Warning("audio: master volume NaN ignored");
    return;
  }
  g_volume = Mathf::Clamp01(volume);
}

bool AudioListener::pause() { return g_pause; }
void AudioListener::SetPause(bool paused) { g_pause = paused; }

void AudioListener::ResetMaster() {
  g_volume = 1.0f;
  g_pause = false;
}

}  // namespace engine
