// Fades run on scaled frame time: they stand still at time scale 0, go on when time does, and end one
// frame after reaching their end value.
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "tests/game/match/fight_scene_fixture.h"

namespace fight_test {
namespace {

class TimeScaleFadesTest : public FightTest {
 protected:
  TimeScaleFadesTest() {
    engine::SceneManager::Register("MainMenu", [] {});
  }
  engine::Image& Overlay() { return *gm().bgTranstation; }
  std::string Scene() { return engine::SceneManager::GetActiveScene().name; }
};

TEST_F(TimeScaleFadesTest, AFadeInStoppedByTimeScaleZeroGoesOnWhenTimeDoes) {
  StartFight({.mode = "Campaign"});
  engine::Time::SetTimeScale(0.0f);
  const float stoppedAt = Overlay().color.a;
  Seconds(3.0f);
  EXPECT_FLOAT_EQ(Overlay().color.a, stoppedAt);
  EXPECT_TRUE(Overlay().enabled());
  engine::Time::SetTimeScale(1.0f);
  Seconds(0.5f);
  EXPECT_NEAR(Overlay().color.a, stoppedAt - 0.5f, 0.05f);
  Seconds(0.6f);
  EXPECT_FALSE(Overlay().enabled());
}

TEST_F(TimeScaleFadesTest, AFadeOutAtTimeScaleZeroNeverLoadsItsScene) {
  StartFight({.mode = "Campaign"});
  engine::Time::SetTimeScale(0.0f);
  gm().StartSequence(gm().TranstationEndScene(1.0f, "MainMenu"));
  EXPECT_TRUE(Overlay().enabled());
  EXPECT_FLOAT_EQ(Overlay().color.a, 0.0f);
  Seconds(3.0f);
  EXPECT_FLOAT_EQ(Overlay().color.a, 0.0f);
  EXPECT_EQ(Scene(), "GameplayOffline");

  // Half speed: the second of fade takes two.
  engine::Time::SetTimeScale(0.5f);
  Seconds(1.0f);
  EXPECT_NEAR(Overlay().color.a, 0.5f, 0.05f);
  while (Overlay().color.a < 1.0f) Frames(1);
  EXPECT_EQ(Scene(), "GameplayOffline") << "opaque, and one frame still to go";
  Frames(1);
  EXPECT_EQ(Scene(), "MainMenu");
}

}  // namespace
}  // namespace fight_test
