/*
 * Renders four clips into sample buffers when the bank is constructed and answers name lookups
 * from them afterwards. Each generator follows the same path: a zeroed buffer of fixed length, a
 * loop that writes envelopes times sines or noise, then Fade, then Normalize. The finished buffers
 * are kept as shared pointers to const samples, so a lookup shares the data instead of copying it.
 * Find tries the exact name before it guesses from words inside the name.
 */
#include "app/client/sound_synth.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace client {

namespace {

constexpr float kTau = 6.2831853f;

// A fixed noise source, so the sounds are the same on every start.
struct Noise {
  // Must not be zero: the shifts and xors would then return zero forever. Each generator starts a
  // Noise of its own, so no clip depends on the order they are built in.
  uint32_t state = 0x9E3779B9u;
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Dividing 32 bits by 2^31 gives 0 to 2, so the result lies between -1 and 1.
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

std::vector<float> Buffer(int rate, float seconds) {
  return std::vector<float>(static_cast<size_t>(static_cast<float>(rate) * seconds), 0.0f);
}

// Short fades at both ends keep the speaker from popping.
void Fade(std::vector<float>& s, int rate) {
  // rate / 500 is two milliseconds: 96 samples at 48000 Hz. The cap at half the length keeps the
  // two ramps from overlapping in a very short buffer.
  const size_t n = std::min(s.size() / 2, static_cast<size_t>(rate / 500));
  for (size_t i = 0; i < n; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(n);
    s[i] *= g;
    s[s.size() - 1 - i] *= g;
  }
}

// Runs after Fade, which may have lowered the loudest sample. An all-zero buffer is left alone, as
// there is no peak to divide by.
void Normalize(std::vector<float>& s, float peak) {
  float m = 0.0f;
  for (float v : s) m = std::max(m, std::fabs(v));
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
  Normalize(s, 0.6f);
  return s;
}

// Two low blips: the button said no.
std::vector<float> Wrong(int rate) {
  auto s = Buffer(rate, 0.12f);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    // The envelope's clock restarts every 0.06 s, which makes two blips in 0.12 s, each 45 ms of
    // sound and 15 ms of silence. The sines run on t and do not restart.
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
  // The phase is summed sample by sample because the frequency falls from 165 Hz towards 55 Hz;
  // multiplying the current frequency by t would bend the pitch differently.
  float low = 0.0f, phase = 0.0f;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    // The thump's pitch drops as it dies, the way a body blow sounds.
    phase += kTau * (55.0f + 110.0f * std::exp(-t * 25.0f)) / static_cast<float>(rate);
    const float thump = std::sin(phase) * std::exp(-t * 14.0f);
    // A low-pass: each step moves a quarter of the way to the new noise value, which dulls the
    // hiss.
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
    // low follows the noise and band follows low, so their difference drops both the fastest and
    // the slowest movement. The cutoff rises from 0.02 to 0.20 at the middle of the clip.
    low += cutoff * (noise.Next() - low);
    band += cutoff * (low - band);
    const float env = std::sin(3.14159f * u) * std::sin(3.14159f * u);
    s[i] = (low - band) * env;
  }
  Fade(s, rate);
  Normalize(s, 0.5f);
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// These names must cover every clip named in Find's hints, because Find uses the hinted entry
// without testing that it exists.
SoundBank::SoundBank(int sampleRate) {
  auto keep = [&](const char* name, std::vector<float> samples) {
    clips_[name] = std::make_shared<const std::vector<float>>(std::move(samples));
  };
  keep("click", Click(sampleRate));
  keep("wrong", Wrong(sampleRate));
  keep("hit", Hit(sampleRate));
  keep("whoosh", Whoosh(sampleRate));
}

// The lengths repeat the seconds each generator passes to Buffer, so the two must change together.
const std::map<std::string, float>& SoundBank::ClipLengths() {
  static const std::map<std::string, float> kLengths{
      {"click", 0.06f}, {"wrong", 0.12f}, {"hit", 0.28f}, {"whoosh", 0.4f}};
  return kLengths;
}

Samples SoundBank::Find(std::string_view clipName) const {
  if (auto it = clips_.find(clipName); it != clips_.end()) return it->second;
  struct Hint {
    std::string_view word, clip;
  };
  // In order: "click_wrong" is the refusal, not the click.
  static constexpr std::array<Hint, 14> kHints = {{
      {"wrong", "wrong"},
      {"error", "wrong"},
      {"click", "click"},
      {"button", "click"},
      {"tap", "click"},
      {"hit", "hit"},
      {"punch", "hit"},
      {"kick", "hit"},
      {"gun", "hit"},
      {"damage", "hit"},
      {"whoosh", "whoosh"},
      {"dash", "whoosh"},
      {"swing", "whoosh"},
      {"jump", "whoosh"},
  }};
  // The exact lookup above respects case, the hints do not. Table order decides, not position in
  // the name: "DashPunch" gives "hit" because "punch" stands before "dash".
  const std::string lower = Lower(clipName);
  for (const Hint& h : kHints)
    if (lower.find(h.word) != std::string::npos) return clips_.find(h.clip)->second;
  return nullptr;
}

}  // namespace client
