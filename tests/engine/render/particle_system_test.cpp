// Particle effect state: playing, time, and stopping at the end of a cycle.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"

namespace {

using namespace engine;

class ParticleTest : public ::testing::Test {
 protected:
  ParticleTest() {
    effect = CreateGameObject("Hit");
    ps = effect->AddComponent<ParticleSystem>();
    // Turned off so that playback starts only where a test asks for it.
    ps->playOnAwake = false;
    ps->duration = 0.5f;
  }
  Engine engine;
  GameObject* effect;
  ParticleSystem* ps;
};

TEST_F(ParticleTest, NonLoopingStopsAfterItsDuration) {
  ps->loop = false;
  ps->Play();
  // Frames are 1/60 s, so 29 of them stay just under the 0.5 s duration. Two more make 31 frames,
  // about 0.517 s, and the time is then held at 0.5 instead of running past the end.
  engine.RunFrames(29);  // 0.483 s
  EXPECT_TRUE(ps->isPlaying());
  engine.RunFrames(2);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FLOAT_EQ(ps->time(), 0.5f);
}

TEST_F(ParticleTest, LoopingWrapsAndPlayRestartsFromZero) {
  ps->Play();
  // `loop` is left at its default here, which loops: 0.6 s less one cycle of 0.5 s leaves 0.1 s.
  engine.RunFrames(36);  // 0.6 s
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_NEAR(ps->time(), 0.1f, 1e-4f);
  ps->Play();
  EXPECT_FLOAT_EQ(ps->time(), 0.0f);
}

TEST_F(ParticleTest, FollowsScaledTime) {
  ps->loop = false;
  ps->Play();
  Time::SetTimeScale(0.5f);
  // Unscaled, 0.75 s would have passed the 0.5 s duration and ended this non-looping effect.
  engine.RunFrames(45);  // 0.75 s of real time, 0.375 s of game time
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_NEAR(ps->time(), 0.375f, 1e-4f);
}

TEST_F(ParticleTest, PlayAndStopReachChildLayers) {
  GameObject* glow = CreateGameObject("Glow", effect->transform());
  ParticleSystem* layer = glow->AddComponent<ParticleSystem>();
  layer->playOnAwake = false;
  ps->Play();
  EXPECT_TRUE(layer->isPlaying());
  ps->Stop();
  EXPECT_FALSE(layer->isPlaying());
  // Starting the child on its own must not start its parent.
  layer->Play(false);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, ShowingPlaysOnAwakeAndHidingStopsAndClears) {
  ps->playOnAwake = true;
  // The object was already active when playOnAwake was set, so it is hidden and shown again to get
  // a fresh activation.
  effect->SetActive(false);
  effect->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  // The count is compared with this value and not with zero, because the earlier hiding may have
  // cleared too.
  const auto cleared = ps->clearCount();
  effect->SetActive(false);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_GT(ps->clearCount(), cleared);
}

}  // namespace
