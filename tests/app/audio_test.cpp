/*
 * Checks the sound bank's clips sample by sample, then the mixer by starting voices and reading
 * the floats that Mix writes. Constant buffers reduce the expected output to arithmetic on the
 * gains, a ramp buffer reveals the playback position, and counting sounding frames measures how
 * long a voice lasted. Mixing moves unpaused voices forward, so the order of Mix, SetPaused and
 * Stop calls inside a mixer test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "content/game_sounds.h"
#include "platform/sdl/audio_mixer.h"
#include "platform/sdl/sound_synth.h"

namespace {

using platform::AudioMixer;
using platform::SoundBank;

constexpr int kRate = 48000;

// The parentheses pick the vector constructor that takes a count and a value, hence the swapped
// order.
platform::Samples Constant(float value, size_t length) {
  return std::make_shared<const std::vector<float>>(length, value);
}

// Two interleaved floats per frame, left then right, so `frames` of 10 gives 20 values.
std::vector<float> Mix(AudioMixer& mixer, int frames) {
  std::vector<float> out(static_cast<size_t>(2 * frames));
  mixer.Mix(out.data(), frames);
  return out;
}

TEST(SoundBank, EverySoundIsAudibleInRangeAndStartsAndEndsQuietly) {
  const SoundBank bank(kRate);
  for (const auto& [sound, seconds] : SoundBank::Lengths()) {
    const int name = static_cast<int>(sound);
    const platform::Samples s = bank.Find(sound);
    ASSERT_TRUE(s) << name;
    // The tolerance of 0.01 s is 480 samples at this rate.
    EXPECT_NEAR(static_cast<float>(s->size()) / kRate, seconds, 0.01f) << name;
    float peak = 0.0f;
    for (float v : *s) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.2f) << name;
    EXPECT_LE(peak, 1.0f) << name;
    EXPECT_LT(std::abs(s->front()), 0.01f) << name << " clicks as it starts";
    EXPECT_LT(std::abs(s->back()), 0.01f) << name << " clicks as it stops";
  }
  EXPECT_EQ(bank.Find(engine::SynthSound::None), nullptr);
}

// Every clip of the game sounds, each as its own sound: the clips name their sound, the bank plays it.
TEST(SoundBank, TheGamesClipsAreHeard) {
  const SoundBank bank(kRate);
  // Holds buffer addresses, not contents: two clips that resolve to the same buffer make the
  // second insert fail.
  std::set<const std::vector<float>*> heard;
  for (const engine::AudioClip* clip : {&content::sounds::kClickRight, &content::sounds::kClickWrong,
                                        &content::sounds::kHit, &content::sounds::kWhoosh}) {
    const platform::Samples s = bank.Find(clip->sound);
    ASSERT_TRUE(s) << clip->name << " is silent";
    EXPECT_TRUE(heard.insert(s.get()).second) << clip->name << " sounds like another clip";
  }
}

TEST(AudioMixer, SumsVoicesWithTheirGainOnBothChannels) {
  AudioMixer mixer;
  mixer.Start(Constant(0.5f, 100), 0.5f, 1.0f, false);
  mixer.Start(Constant(0.2f, 100), 1.0f, 1.0f, false);
  // 0.5 · 0.5 + 0.2 · 1.0 = 0.45, expected in both channels of every frame.
  const auto out = Mix(mixer, 10);
  for (float v : out) EXPECT_NEAR(v, 0.45f, 1e-6f);
}

TEST(AudioMixer, ClipsTheMixInsteadOfWrapping) {
  AudioMixer mixer;
  // Four voices of 0.9 add up to 3.6, which has to come out as exactly 1.
  for (int i = 0; i < 4; ++i) mixer.Start(Constant(0.9f, 10), 1.0f, 1.0f, false);
  for (float v : Mix(mixer, 5)) EXPECT_EQ(v, 1.0f);
}

TEST(AudioMixer, PitchChangesHowLongAVoiceLasts) {
  const struct {
    float pitch;
    int framesPlayed;
  } cases[] = {{1.0f, 100}, {2.0f, 50}, {0.5f, 200}};
  for (const auto& c : cases) {
    AudioMixer mixer;
    const auto voice = mixer.Start(Constant(1.0f, 100), 1.0f, c.pitch, false);
    // 300 frames outlast the slowest case, so every voice has ended by the IsPlaying check.
    const auto out = Mix(mixer, 300);
    int sounding = 0;
    for (int f = 0; f < 300; ++f) sounding += out[static_cast<size_t>(2 * f)] > 0.0f ? 1 : 0;
    EXPECT_NEAR(sounding, c.framesPlayed, 1) << "pitch " << c.pitch;
    EXPECT_FALSE(mixer.IsPlaying(voice)) << "a finished voice is dropped";
  }
}

TEST(AudioMixer, LoopsUntilStoppedAndFollowsItsGain) {
  AudioMixer mixer;
  const auto voice = mixer.Start(Constant(1.0f, 10), 1.0f, 1.0f, true);
  Mix(mixer, 1000);
  EXPECT_TRUE(mixer.IsPlaying(voice));
  mixer.SetGain(voice, 0.25f, 1.0f);
  EXPECT_NEAR(Mix(mixer, 4)[0], 0.25f, 1e-6f);
  mixer.Stop(voice);
  EXPECT_FALSE(mixer.IsPlaying(voice));
  EXPECT_EQ(Mix(mixer, 4)[0], 0.0f);
}

TEST(AudioMixer, PausedIsSilentAndDoesNotAdvance) {
  AudioMixer mixer;
  std::vector<float> ramp(100);
  // Neighbouring samples differ by 0.01, so one output value tells which sample was read. Ten
  // frames play samples 0 to 9; sample 10 (0.10) must come next, where a pause that advanced would
  // give sample 60 (0.60).
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 100.0f;
  mixer.Start(std::make_shared<const std::vector<float>>(ramp), 1.0f, 1.0f, false);
  Mix(mixer, 10);
  mixer.SetPaused(true);
  for (float v : Mix(mixer, 50)) EXPECT_EQ(v, 0.0f);
  mixer.SetPaused(false);
  EXPECT_NEAR(Mix(mixer, 1)[0], ramp[10], 1e-6f) << "resumes where it paused";
}

}  // namespace
