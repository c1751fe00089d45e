// Audio sources, the play queue the backend drains, and the master controls.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace {

using namespace engine;

// Drives one AudioSource through an Engine and checks what reaches the play queue and what the
// source reports about itself. Play and PlayOneShot append requests, which stay readable through
// requests() until TakeRequests empties the queue or their frame has passed. The source's volume
// and mute are read when EffectiveVolume is called, not fixed at queue time. Master volume and
// pause are static on AudioListener, so they are reached without going through the engine object.
class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    source = CreateGameObject("SoundManager")->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = click;
  }
  Engine engine;
  // Must follow engine: members are built in declaration order, and the system has to exist before
  // the constructor body adds the source.
  AudioSystem& audio = engine.AddSystem<AudioSystem>();
  std::shared_ptr<const AudioClip> click = std::make_shared<AudioClip>(AudioClip{"ClickRight", 0.5f});
  std::shared_ptr<const AudioClip> hit = std::make_shared<AudioClip>(AudioClip{"Hit", 1.0f});
  AudioSource* source;
};

TEST_F(AudioTest, PlayAndOneShotQueueRequestsForTheBackend) {
  source->Play();
  source->PlayOneShot(hit, 0.5f);
  ASSERT_EQ(audio.requests().size(), 2u);
  EXPECT_EQ(audio.requests()[0].clip, click);
  EXPECT_FALSE(audio.requests()[0].oneShot);
  EXPECT_EQ(audio.requests()[1].clip, hit);
  EXPECT_TRUE(audio.requests()[1].oneShot);

  source->volume = 0.8f;
  AudioListener::SetVolume(0.5f);
  // 0.8 source volume times 0.5 master gives 0.4; the one-shot also carries its own 0.5 scale,
  // which gives 0.2.
  EXPECT_FLOAT_EQ(AudioSystem::EffectiveVolume(audio.requests()[0]), 0.4f);
  EXPECT_FLOAT_EQ(AudioSystem::EffectiveVolume(audio.requests()[1]), 0.2f);
  source->mute = true;  // read when the backend plays it: muting right after Play still silences it
  EXPECT_FLOAT_EQ(AudioSystem::EffectiveVolume(audio.requests()[0]), 0.0f);

  engine.Frame(Engine::kHeadlessFrame);
  EXPECT_EQ(audio.requests().size(), 2u) << "requests made between frames belong to the next frame";
  EXPECT_EQ(audio.TakeRequests().size(), 2u);
  EXPECT_TRUE(audio.requests().empty());
}

TEST_F(AudioTest, UntakenRequestsAreDroppedAfterTheirFrame) {
  source->Play();
  engine.RunFrames(2);
  EXPECT_TRUE(audio.requests().empty());
}

TEST_F(AudioTest, IsPlayingFollowsUnscaledTimeUntilTheClipEnds) {
  Time::SetTimeScale(0);  // a frozen game still hears its clicks end
  source->Play();
  // The clip lasts 0.5 s, or 30 frames of 1/60 s: after 29 it still plays, and the 30th ends it.
  engine.RunFrames(29);
  EXPECT_TRUE(source->isPlaying());
  engine.RunFrames(1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, LoopingKeepsPlayingAndStopOrHidingEndsIt) {
  source->loop = true;
  source->Play();
  engine.RunFrames(45);
  EXPECT_TRUE(source->isPlaying());
  // 45 frames are 0.75 s; taking off one full 0.5 s pass leaves 0.25 s.
  EXPECT_NEAR(source->time(), 0.25f, 1e-4f);
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PausedListenerHoldsEverySource) {
  source->Play();
  AudioListener::SetPause(true);
  engine.RunFrames(60);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenShown) {
  GameObject* copy = CreateGameObject("OneShot");
  // Hidden first, because a component added to an active object wakes inside AddComponent, before
  // its clip could be set.
  copy->SetActive(false);
  auto* s = copy->AddComponent<AudioSource>();
  s->clip = hit;
  copy->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(audio.requests().size(), 1u);
}

TEST_F(AudioTest, SilentSourcesLogAndQueueNothing) {
  int logged = 0;
  Log::Sink old = Log::SetSink([&](LogLevel, const std::string&) { ++logged; });
  source->clip = nullptr;
  source->Play();
  source->PlayOneShot(nullptr);
  source->clip = click;
  source->SetEnabled(false);
  source->Play();
  EXPECT_TRUE(audio.requests().empty());
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(logged, 3);
  // The sink holds a reference to the local counter, so the old one must be back before the test
  // returns.
  Log::SetSink(old);
}

TEST(AudioListener, MasterVolumeIsClampedAndResetWithTheSystem) {
  {
    Engine engine;
    engine.AddSystem<AudioSystem>();
    AudioListener::SetVolume(1.7f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::SetVolume(-0.2f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    Log::Sink old = Log::SetSink([](LogLevel, const std::string&) {});
    // NaN compares false with both bounds, so a plain clamp could let it through; the volume must
    // still read 0 afterwards.
    AudioListener::SetVolume(std::nanf(""));
    Log::SetSink(old);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    // Leaves pause on and volume at 0, so the defaults read under the second engine prove a reset.
    AudioListener::SetPause(true);
  }
  Engine engine;
  engine.AddSystem<AudioSystem>();
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_FALSE(AudioListener::pause());
}

}  // namespace
