/*
 * Checks how the quality level and an optional post-processing volume combine into the settings
 * the renderer uses. The level sets the upper limit on effects; within it the volume decides which
 * ones run and how strongly, scaled by its weight. The tests edit the volume's effects in place
 * through the references Add returns and ask for the settings again after each change, since a
 * result already taken does not follow later edits.
 */
#include "platform/view/post_settings.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/post_profile.h"

namespace {

using platform::PostSettingsFor;

// Without a volume every effect comes with its defaults, as far as the quality level allows.
TEST(PostSettings, QualityLevelsAddVignetteThenBloomMotionBlurAndDepthOfField) {
  const struct {
    int level;
    bool vignette, bloom, motionBlur, depthOfField;
  } cases[] = {{0, false, false, false, false}, {1, true, false, false, false}, {2, true, true, true, true}};
  for (const auto& c : cases) {
    // A null profile with false as the last argument stands for a scene that has no volume, which
    // is what brings in the defaults.
    const platform::PostSettings s = PostSettingsFor(c.level, nullptr, false);
    EXPECT_EQ(s.vignette, c.vignette) << "level " << c.level;
    EXPECT_EQ(s.bloom, c.bloom) << "level " << c.level;
    EXPECT_EQ(s.motionBlur, c.motionBlur) << "level " << c.level;
    EXPECT_EQ(s.depthOfField, c.depthOfField) << "level " << c.level;
    EXPECT_TRUE(s.aces) << "tone mapping is always on";
  }
  const platform::PostSettings best = PostSettingsFor(2, nullptr, false);
  EXPECT_GT(best.previousFrameShare, 0.0f);
  EXPECT_LT(best.previousFrameShare, 0.5f) << "the frame shown keeps most of each pixel";
  EXPECT_FLOAT_EQ(best.focusDistance, engine::DepthOfField{}.focusDistance);
  EXPECT_GT(best.focusBlend, 0.0f);
}

TEST(PostSettings, AVolumeDecidesWhichEffectsItHolds) {
  engine::Engine engine;
  auto* volume = engine::CreateGameObject("Volume")->AddComponent<engine::PostProfile>();
  volume->Add<engine::ToneMapping>().mode = engine::ToneMapping::Mode::Neutral;
  engine::Bloom& bloom = volume->Add<engine::Bloom>();
  bloom.intensity = 2.0f;
  bloom.threshold = 0.7f;

  // The profile is looked up through the world here, which also checks that an enabled volume is
  // found; the calls below pass it directly.
  platform::PostSettings s = PostSettingsFor(2, platform::ActiveProfile(engine.world()), true);
  EXPECT_FALSE(s.aces);
  EXPECT_TRUE(s.bloom);
  EXPECT_FLOAT_EQ(s.bloomIntensity, 2.0f);
  EXPECT_FLOAT_EQ(s.bloomThreshold, 0.7f);
  EXPECT_FALSE(s.vignette) << "the volume holds no vignette";

  bloom.active = false;
  EXPECT_FALSE(PostSettingsFor(2, volume, true).bloom);
  bloom.active = true;
  EXPECT_FALSE(PostSettingsFor(1, volume, true).bloom) << "bloom waits for quality 2";

  // The weight scales the strength: 2.0 * 0.5 = 1.0.
  volume->weight = 0.5f;
  EXPECT_FLOAT_EQ(PostSettingsFor(2, volume, true).bloomIntensity, 1.0f);

  // A volume switched off leaves the scene without effects, not with the defaults.
  volume->SetEnabled(false);
  // A disabled volume is not found, so the profile is null as in the first test. Only the true in
  // the last argument tells the two cases apart and turns the defaults off.
  EXPECT_EQ(platform::ActiveProfile(engine.world()), nullptr);
  s = PostSettingsFor(2, platform::ActiveProfile(engine.world()), true);
  EXPECT_FALSE(s.bloom);
  EXPECT_FALSE(s.vignette);
}

TEST(PostSettings, GradingFollowsTheVolume) {
  engine::Engine engine;
  auto* volume = engine::CreateGameObject("Volume")->AddComponent<engine::PostProfile>();
  volume->Add<engine::WhiteBalance>().temperature = 50.0f;
  // Level 0 allows none of the effects above, yet white balance still applies: grading does not
  // depend on quality.
  const platform::PostSettings s = PostSettingsFor(0, volume, true);
  EXPECT_GT(s.whiteBalance.x, 1.0f) << "warm lifts red";
  EXPECT_LT(s.whiteBalance.z, 1.0f) << "and lowers blue";
}

// The volume's motion blur and depth of field: only at quality 2, only while switched on, scaled by
// its settings and its weight.
TEST(PostSettings, MotionBlurAndDepthOfFieldFollowTheVolume) {
  engine::Engine engine;
  auto* volume = engine::CreateGameObject("Volume")->AddComponent<engine::PostProfile>();
  engine::MotionBlur& blur = volume->Add<engine::MotionBlur>();
  engine::DepthOfField& focus = volume->Add<engine::DepthOfField>();
  focus.focusDistance = 0.0f;
  focus.aperture = 2.0f;

  blur.intensity = 1.0f;
  // The share at full intensity and weight is the yardstick for the checks below, so they test
  // ratios and keep working if the underlying constant is tuned.
  const float full = PostSettingsFor(2, volume, true).previousFrameShare;
  blur.intensity = 0.5f;
  platform::PostSettings s = PostSettingsFor(2, volume, true);
  EXPECT_TRUE(s.motionBlur);
  EXPECT_NEAR(s.previousFrameShare, 0.5f * full, 1e-6f);
  blur.intensity = 3.0f;
  EXPECT_FLOAT_EQ(PostSettingsFor(2, volume, true).previousFrameShare, full) << "intensity stops at 1";
  // Back to one half, which the weight check further down counts on.
  blur.intensity = 0.5f;

  EXPECT_TRUE(s.depthOfField);
  EXPECT_FLOAT_EQ(s.focusDistance, 0.0f);
  focus.aperture = 4.0f;
  // s was taken at aperture 2, so going to 4 must double the range.
  EXPECT_FLOAT_EQ(PostSettingsFor(2, volume, true).focusRange, 2.0f * s.focusRange)
      << "a wider f-stop number keeps more in focus";
  EXPECT_FALSE(s.bloom) << "the volume holds no bloom";

  // s is overwritten from here on, so checks on the earlier result have to stay above this loop.
  for (int level : {0, 1}) {
    s = PostSettingsFor(level, volume, true);
    EXPECT_FALSE(s.motionBlur) << "level " << level;
    EXPECT_FALSE(s.depthOfField) << "level " << level;
  }

  volume->weight = 0.5f;
  s = PostSettingsFor(2, volume, true);
  // Intensity and weight multiply: 0.5 * 0.5 = 0.25 of the full share.
  EXPECT_NEAR(s.previousFrameShare, 0.25f * full, 1e-6f);
  EXPECT_FLOAT_EQ(s.focusBlend, 0.5f);

  // Each effect has its own switch, which turns it off even though the volume stays enabled and
  // the level allows it.
  blur.active = false;
  focus.active = false;
  s = PostSettingsFor(2, volume, true);
  EXPECT_FALSE(s.motionBlur);
  EXPECT_FALSE(s.depthOfField);
}

}  // namespace
