#include "app/client/post_settings.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/post_profile.h"

namespace {

using client::PostSettingsFor;

TEST(PostSettings, QualityLevelsAddVignetteThenBloom) {
  const struct {
    int level;
    bool vignette, bloom;
  } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
  for (const auto& c : cases) {
    const client::PostSettings s = PostSettingsFor(c.level, nullptr, false);
    EXPECT_EQ(s.vignette, c.vignette) << "level " << c.level;
    EXPECT_EQ(s.bloom, c.bloom) << "level " << c.level;
    EXPECT_TRUE(s.aces) << "tone mapping is always on";
  }
}

TEST(PostSettings, AVolumeDecidesWhichEffectsItHolds) {
  engine::Engine engine;
  auto* volume = engine::CreateGameObject("Volume")->AddComponent<engine::PostProfile>();
  volume->Add<engine::ToneMapping>().mode = engine::ToneMapping::Mode::Neutral;
  engine::Bloom& bloom = volume->Add<engine::Bloom>();
  bloom.intensity = 2.0f;
  bloom.threshold = 0.7f;

  client::PostSettings s = PostSettingsFor(2, client::ActiveProfile(engine.world()), true);
  EXPECT_FALSE(s.aces);
  EXPECT_TRUE(s.bloom);
  EXPECT_FLOAT_EQ(s.bloomIntensity, 2.0f);
  EXPECT_FLOAT_EQ(s.bloomThreshold, 0.7f);
  EXPECT_FALSE(s.vignette) << "the volume holds no vignette";

  bloom.active = false;
  EXPECT_FALSE(PostSettingsFor(2, volume, true).bloom);
  bloom.active = true;
  EXPECT_FALSE(PostSettingsFor(1, volume, true).bloom) << "bloom waits for quality 2";

  volume->weight = 0.5f;
  EXPECT_FLOAT_EQ(PostSettingsFor(2, volume, true).bloomIntensity, 1.0f);

  // A volume switched off leaves the scene without effects, not with the defaults.
  volume->SetEnabled(false);
  EXPECT_EQ(client::ActiveProfile(engine.world()), nullptr);
  s = PostSettingsFor(2, client::ActiveProfile(engine.world()), true);
  EXPECT_FALSE(s.bloom);
  EXPECT_FALSE(s.vignette);
}

TEST(PostSettings, GradingFollowsTheVolume) {
  engine::Engine engine;
  auto* volume = engine::CreateGameObject("Volume")->AddComponent<engine::PostProfile>();
  volume->Add<engine::WhiteBalance>().temperature = 50.0f;
  const client::PostSettings s = PostSettingsFor(0, volume, true);
  EXPECT_GT(s.whiteBalance.x, 1.0f) << "warm lifts red";
  EXPECT_LT(s.whiteBalance.z, 1.0f) << "and lowers blue";
}

}  // namespace
