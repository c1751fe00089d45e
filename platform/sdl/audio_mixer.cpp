/*
 * Keeps a list of voices and adds them into the output buffer. Start appends a voice and returns
 * its id; Mix resamples each by its pitch, advances its position and removes those that ran out.
 * Ids are not reused, so using one after its voice has ended simply finds nothing.
 */
#include "platform/sdl/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

AudioMixer::VoiceId AudioMixer::Start(Samples samples, float gain, float pitch, bool loop) {
  const VoiceId id = nextId_++;
  if (!samples || samples->empty()) return id;  // finished at once
  voices_.push_back({id, std::move(samples), 0.0, gain, pitch, loop});
  return id;
}

// The position is kept, so a new pitch carries on from the same point in the sound.
void AudioMixer::SetGain(VoiceId voice, float gain, float pitch) {
  for (Voice& v : voices_)
    if (v.id == voice) {
      v.gain = gain;
      v.pitch = pitch;
    }
}

void AudioMixer::Stop(VoiceId voice) {
  std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

void AudioMixer::Mix(float* stereo, int frames) {
  // Voices are added to the buffer, so it has to start at zero; this also provides the silence
  // while paused.
  std::fill(stereo, stereo + 2 * frames, 0.0f);
  if (paused_) return;
  for (Voice& v : voices_) {
    const std::vector<float>& s = *v.samples;
    const double length = static_cast<double>(s.size());
    // A non-positive pitch would stall the voice for ever; keep it crawling forward instead.
    const double step = std::max(0.01, static_cast<double>(v.pitch));
    for (int f = 0; f < frames; ++f) {
      if (v.position >= length) {
        if (!v.loop) break;
        // The fraction past the end is kept so loops stay in time: 100.5 in a length of 100
        // becomes 0.5.
        v.position = std::fmod(v.position, length);
      }
      const auto i = static_cast<size_t>(v.position);
      const float frac = static_cast<float>(v.position - static_cast<double>(i));
      // The last sample blends into the first when looping, otherwise into silence. At position
      // 2.25 the result is three quarters of s[2] and one quarter of s[3].
      const float next = i + 1 < s.size() ? s[i + 1] : (v.loop ? s[0] : 0.0f);
      const float sample = (s[i] + (next - s[i]) * frac) * v.gain;
      stereo[2 * f] += sample;
      stereo[2 * f + 1] += sample;
      v.position += step;
    }
  }
  std::erase_if(voices_, [](const Voice& v) {
    return !v.loop && v.position >= static_cast<double>(v.samples->size());
  });
  // Clipped only after summing: 0.8 and 0.7 together give 1.5, written as 1.
  for (int i = 0; i < 2 * frames; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

}  // namespace platform
