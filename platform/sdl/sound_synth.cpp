/*
 * Synthesises four short sound effects in memory as mono float samples, so no audio files are
 * read. Each generator fills a buffer from sine waves, noise or both under a decaying or swelling
 * envelope, then fades the ends and scales the result to its own peak. SoundBank runs all the
 * generators once in its constructor and afterwards only hands out the finished buffers.
 */
#include "platform/sdl/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

constexpr float kTau = 6.2831853f;

// A fixed noise source, so the sounds are the same on every start.
struct Noise {
  // The seed must not be zero, since shifts and XORs of zero give zero for ever. Each sound starts
  // its own Noise from this seed, so one sound's samples do not depend on another's.
  uint32_t state = 0x9E3779B9u;
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Dividing by 2^31 and subtracting 1 maps the 32-bit state onto -1 to 1.
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

std::vector<float> Buffer(int rate, float seconds) {
  return std::vector<float>(static_cast<size_t>(static_cast<float>(rate) * seconds), 0.0f);
}

// Short fades at both ends keep the speaker from popping.
void Fade(std::vector<float>& s, int rate) {
  // The fade lasts 2 ms, which is 96 samples at 48000 Hz. It is limited to half the buffer so that
  // the two ramps never overlap in a very short sound.
  const size_t n = std::min(s.size() / 2, static_cast<size_t>(rate / 500));
  for (size_t i = 0; i < n; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(n);
    s[i] *= g;
    s[s.size() - 1 - i] *= g;
  }
}

void Normalize(std::vector<float>& s, float peak) {
  float m = 0.0f;
  for (float v : s) m = std::max(m, std::fabs(v));
  // A silent buffer has no peak to divide by and is left as it is.
  if (m > 0.0f)
    for (float& v : s) v *= peak / m;
}

std::vector<float> Click(int rate) {
  auto s = Buffer(rate, 0.06f);
  Noise noise;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    const float env = std::exp(-t * 90.0f);
    s[i] = env * (0.8f * std::sin(kTau * 1800.0f * t) + 0.2f * noise.Next());
  }
  Fade(s, rate);
  // Scaling comes after the fade, so the loudest remaining sample lands on the requested peak even
  // if the fade lowered the original one.
  Normalize(s, 0.6f);
  return s;
}

// Two low blips: the button said no.
std::vector<float> Wrong(int rate) {
  auto s = Buffer(rate, 0.12f);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    // The time wraps every 0.06 s, so the 0.12 s buffer holds two blips, each sounding for 45 ms
    // and followed by 15 ms of silence.
    const float blip = std::fmod(t, 0.06f);
    const float env = blip < 0.045f ? std::exp(-blip * 60.0f) : 0.0f;
    s[i] = env * (std::sin(kTau * 220.0f * t) + 0.3f * std::sin(kTau * 330.0f * t));
  }
  Fade(s, rate);
  Normalize(s, 0.5f);
  return s;
}

std::vector<float> Hit(int rate) {
  auto s = Buffer(rate, 0.28f);
  Noise noise;
  float low = 0.0f, phase = 0.0f;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    // The thump's pitch drops as it dies, the way a body blow sounds.
    phase += kTau * (55.0f + 110.0f * std::exp(-t * 25.0f)) / static_cast<float>(rate);
    const float thump = std::sin(phase) * std::exp(-t * 14.0f);
    // Moves a quarter of the way to each new noise value, which dulls the hiss into a crack.
    low += 0.25f * (noise.Next() - low);
    const float crack = low * std::exp(-t * 45.0f);
    s[i] = 0.9f * thump + 0.7f * crack;
  }
  Fade(s, rate);
  Normalize(s, 0.85f);
  return s;
}

std::vector<float> Whoosh(int rate) {
  auto s = Buffer(rate, 0.4f);
  Noise noise;
  float band = 0.0f, low = 0.0f;
  const float length = static_cast<float>(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const float u = static_cast<float>(i) / length;
    // A one-pole band swept up then down, inside a swell.
    const float cutoff = 0.02f + 0.18f * std::sin(3.14159f * u);
    low += cutoff * (noise.Next() - low);
    band += cutoff * (low - band);
    const float env = std::sin(3.14159f * u) * std::sin(3.14159f * u);
    s[i] = (low - band) * env;
  }
  Fade(s, rate);
  Normalize(s, 0.5f);
  return s;
}

}  // namespace

SoundBank::SoundBank(int sampleRate) {
  auto keep = [&](engine::SynthSound sound, std::vector<float> samples) {
    // The samples are shared and const, so a holder of the pointer keeps them alive even after the
    // bank is gone.
    sounds_[static_cast<size_t>(sound)] = std::make_shared<const std::vector<float>>(std::move(samples));
  };
  keep(engine::SynthSound::Tick, Click(sampleRate));
  keep(engine::SynthSound::Refusal, Wrong(sampleRate));
  keep(engine::SynthSound::Thump, Hit(sampleRate));
  keep(engine::SynthSound::Sweep, Whoosh(sampleRate));
}

const std::array<std::pair<engine::SynthSound, float>, 4>& SoundBank::Lengths() {
  // These seconds repeat the buffer lengths used by the generators above; a change to one has to
  // be made in both places.
  static constexpr std::array<std::pair<engine::SynthSound, float>, 4> kLengths{
      {{engine::SynthSound::Tick, 0.06f},
       {engine::SynthSound::Refusal, 0.12f},
       {engine::SynthSound::Thump, 0.28f},
       {engine::SynthSound::Sweep, 0.4f}}};
  return kLengths;
}

Samples SoundBank::Find(engine::SynthSound sound) const {
  const auto index = static_cast<size_t>(sound);
  // A value outside the table gives a null pointer, so callers need to check the result.
  return index < sounds_.size() ? sounds_[index] : nullptr;
}

}  // namespace platform
