// The pause behind the fight's pause panel: it stops a slow motion where it stands and gives it back,
// and it leaves each fighter and bot as it found it.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/bot/ai.h"
#include "game/fighter/player.h"
#include "game/match/ui_panel.h"
#include "tests/game/match/fight_scene_fixture.h"
#include "tests/game/match/slow_motion_fixture.h"

namespace fight_test {
namespace {

class PauseTest : public FightTest {
 protected:
  ~PauseTest() override {
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(0.02f);
  }
  // The scene's pause panel, made a pausing one as the fight's canvas makes it.
  game::UIPanel& Panel() {
    engine::GameObject* popup = gm().mainCanvas->transform()->Find("Popup_Setting")->gameObject();
    auto* panel = popup->GetComponent<game::UIPanel>();
    if (!panel) {
      panel = popup->AddComponent<game::UIPanel>();
      panel->isPauseGame = true;
    }
    return *panel;
  }
  void Open() {
    Panel();
    gm().ShowPopupSetting();
    Frames(1);
  }
};

TEST_F(PauseTest, ASlowMotionStopsWhereItStandsAndPlaysOutAfterResume) {
  StartFight({.mode = "Campaign"});
  engine::CreateGameObject("Reaction")->AddComponent<SlowMotion>();
  Seconds(1.0f);  // 0.3 s of its 2 s
  Open();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  Seconds(30.0f);  // ten times its length in real time: it must not have ended meanwhile
  Panel().ClosePanel();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.004f);
  Seconds(5.0f);  // 1.5 s of scaled time left: ends at 0.3 × 5 = 1.5 s
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

TEST_F(PauseTest, EachFighterAndBotComesBackAsThePauseFoundIt) {
  StartFight({.mode = "Campaign"});
  // The opponent's bot is off, as a cinematic freeze leaves it; the user's side is steered.
  ASSERT_TRUE(opponent().ai);
  opponent().ai->SetEnabled(false);
  user().directionMove = {0.0f, 1.0f};
  Open();
  EXPECT_FALSE(user().enabled());
  EXPECT_FALSE(opponent().enabled());
  Frames(3);
  Panel().ClosePanel();
  EXPECT_TRUE(user().enabled());
  EXPECT_TRUE(opponent().enabled());
  EXPECT_FALSE(opponent().ai->enabled()) << "the freeze still holds it";
  EXPECT_EQ(user().directionMove, (engine::Vector2{0.0f, 1.0f}));
}

}  // namespace
}  // namespace fight_test
