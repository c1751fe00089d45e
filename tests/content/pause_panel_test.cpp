// The pause panel of the real fight scene against the real bot: while it shows nothing of the fight
// moves (HP, places, cooldowns, the bot's presses), Resume gives the fight back at the pace it had, its
// other buttons leave the way the result panel does, Escape and a pad's Start open and close it, and
// online it says the fight goes on.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/store/saved_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::GameObject;
using engine::KeyCode;
using game::GameManager;
using game::Player;
using game::StatusGame;

// What a player can see of a fighter, and what its bot has pressed.
struct Seen {
  int hp, energy;
  engine::Vector3 root, body;
  float dash, fire, skill, ultimate, powerUp, subHP;
  std::string state;
  float stateTime;
  std::vector<bool> presses;
  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* os) {
  *os << "hp " << s.hp << ", energy " << s.energy << ", root " << s.root << ", body " << s.body
      << ", cooldowns " << s.dash << "/" << s.fire << "/" << s.skill << "/" << s.ultimate << "/" << s.powerUp
      << ", sub-HP bar " << s.subHP << ", " << s.state << " at " << s.stateTime << ", presses";
  for (bool press : s.presses) *os << ' ' << press;
}

Seen See(const Player& p) {
  return {p.hp,
          p.energy,
          p.transform()->position(),
          p.bodyBox ? p.bodyBox->transform()->position() : engine::Vector3{},
          p.timeDisableDash,
          p.timeDisableFire,
          p.timeDisableSkill,
          p.timeDisableUltimate,
          p.timeDisablePowerUp,
          p.subHPBar ? p.subHPBar->value() : 0.0f,
          p.animator ? p.animator->currentStateName() : "",
          p.animator ? p.animator->GetNormalizedTime() : 0.0f,
          {p.isPressAttackDown, p.isPressGuardDown, p.isPressGuardUp, p.isPressGrabDown, p.isPressFireDown,
           p.isPressFlashDown, p.isPressSkillDown, p.isPressUltimateDown, p.isPressDashDown,
           p.isPressPowerUpDown, p.isPressChargeDown, p.isPressChargeUp}};
}

class PausePanelTest : public ContentTest {
 protected:
  void SetUp() override {
    engine::SavedState::SetInt("ScorePlayer1", 0);
    engine::SavedState::SetInt("ScorePlayer2", 0);
    // The last campaign stage: the strongest bot, which presses the most.
    engine::SavedState::SetInt("CurrentIDCampaign", 11);
    ASSERT_NE(PlayOfflineFight("Campaign"), nullptr);
  }

  GameManager& gm() { return *GameManager::Instance; }
  Player& user() { return *gm().player1; }
  Player& bot() { return *gm().player2; }
  GameObject* Popup() { return gm().mainCanvas->transform()->Find("Popup_Setting")->gameObject(); }
  GameObject* InWindow(const char* name) {
    return Popup()->transform()->Find("Window")->Find(name)->gameObject();
  }
  bool PanelShown() { return Popup()->activeInHierarchy(); }

  // A finger on the widget and off again, as a player taps it; the button acts as the finger lifts, at
  // the start of the second frame. `beforeLift` sees the fight as it stands then.
  void Tap(GameObject* go, const std::function<void()>& beforeLift = {}) {
    const auto* rect = go->GetComponent<engine::RectTransform>();
    const engine::Vector2 at = rect->canvas()->CanvasToScreen(rect->canvasRect().center());
    ASSERT_EQ(engine.GetSystem<engine::UISystem>()->Raycast(at).target.get(), go)
        << go->name << " is covered";
    engine::Input::QueuePointer({engine::PointerKind::Down, 1, at});
    engine.RunFrames(1);
    if (beforeLift) beforeLift();
    engine::Input::QueuePointer({engine::PointerKind::Up, 1, at});
    engine.RunFrames(1);
  }
  void TapPause(const std::function<void()>& beforeLift = {}) {
    Tap(gm().mainCanvas->transform()->Find("Button_Pause")->gameObject(), beforeLift);
  }
  void PressKey(KeyCode key) {
    engine::Input::QueueKey(key, true);
    engine.RunFrames(1);
    engine::Input::QueueKey(key, false);
    engine.RunFrames(1);
  }

  // Plays until the time scale is slowed by a hit reaction; false when none came.
  bool UntilSlowMotion() {
    for (int i = 0; i < 60 * 60; ++i) {
      if (engine::Time::timeScale() < 1.0f) return true;
      engine.RunFrames(1);
    }
    return false;
  }
};

TEST_F(PausePanelTest, NothingOfTheFightMovesWhileThePanelShows) {
  Seconds(3.0f);  // the bot comes at the user and starts its moves
  TapPause();
  ASSERT_TRUE(PanelShown());
  EXPECT_FALSE(InWindow("OnlineNote")->activeSelf());
  const Seen user0 = See(user()), bot0 = See(bot());
  // The user's keys reach no fighter either.
  engine::Input::QueueKey(KeyCode::J, true);
  engine::Input::QueueKey(KeyCode::D, true);
  for (int frame = 0; frame < 60 * 10; ++frame) {
    engine.RunFrames(1);
    ASSERT_EQ(See(bot()), bot0) << "the bot's side moved after " << frame + 1 << " frames";
    ASSERT_EQ(See(user()), user0) << "the user's side moved after " << frame + 1 << " frames";
  }
  engine::Input::QueueKey(KeyCode::J, false);
  engine::Input::QueueKey(KeyCode::D, false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(gm().statusGame, StatusGame::Playing);

  // Resumed, the fight goes on: within a few seconds the bot has moved or hit.
  Tap(InWindow("Button_Resume"));
  EXPECT_FALSE(PanelShown());
  Seconds(3.0f);
  EXPECT_NE(See(bot()), bot0);
}

TEST_F(PausePanelTest, ACountInStaysWhereItWasWhilePaused) {
  // Back to the start of a round: the count-in is scaled time too.
  TapPause();
  Tap(InWindow("Button_Restart"));
  engine.RunFrames(1);
  ASSERT_EQ(gm().statusGame, StatusGame::Start);
  TapPause();
  Seconds(5.0f);
  EXPECT_EQ(gm().statusGame, StatusGame::Start);
  EXPECT_EQ(gm().statusNetworkText->text, "READY!");
  Tap(InWindow("Button_Resume"));
  Seconds(3.0f);
  EXPECT_EQ(gm().statusGame, StatusGame::Playing);
}

TEST_F(PausePanelTest, ResumeGivesBackThePaceThePauseFound) {
  const struct {
    const char* when;
    bool slowMotion;
  } cases[] = {{"at normal speed", false}, {"during a hit's slow motion", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    if (c.slowMotion) {
      ASSERT_TRUE(UntilSlowMotion());
    }
    float pace = -1.0f, step = -1.0f;
    TapPause([&] {
      pace = engine::Time::timeScale();
      step = engine::Time::fixedDeltaTime();
    });
    if (c.slowMotion) {
      ASSERT_LT(pace, 1.0f);
    }
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    Tap(InWindow("Button_Resume"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), pace);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), step);
    // A slow motion that was cut into plays out and ends by itself.
    for (int i = 0; i < 60 * 3 && engine::Time::timeScale() != 1.0f; ++i) engine.RunFrames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  }
}

TEST_F(PausePanelTest, EscapeAndAPadsStartOpenAndCloseIt) {
  engine::Input::QueueGamepadConnected(0, true);
  const auto pressStart = [&] {
    engine::Input::QueueGamepadButton(0, engine::GamepadButton::Start, true);
    engine.RunFrames(1);
    engine::Input::QueueGamepadButton(0, engine::GamepadButton::Start, false);
    engine.RunFrames(1);
  };
  PressKey(KeyCode::Escape);
  EXPECT_TRUE(PanelShown());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  PressKey(KeyCode::Escape);
  EXPECT_FALSE(PanelShown());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

  pressStart();
  EXPECT_TRUE(PanelShown());
  pressStart();
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, content::kGameplayOffline) << "Escape never quits";
}

TEST_F(PausePanelTest, RestartAndQuitToMenuLeaveAsTheResultPanelDoes) {
  engine::SavedState::SetInt("ScorePlayer1", 1);  // a round already won carries over a restart
  TapPause();
  Tap(InWindow("Button_Restart"));
  engine.RunFrames(1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, content::kGameplayOffline);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(gm().statusGame, StatusGame::Start);
  EXPECT_EQ(gm().timeSearchingText->text, "ROUND 2");

  Seconds(3.0f);
  TapPause();
  Tap(InWindow("Button_Menu"));
  engine.RunFrames(1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, content::kMainMenu);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  engine.RunFrames(1);
  EXPECT_EQ(engine::SavedState::GetInt("ScorePlayer1"), 0) << "the menu ends the match";
}

TEST_F(PausePanelTest, OnceTheRoundIsOverOnlyTheWayOutIsOffered) {
  gm().statusGame = StatusGame::End;  // a fighter has just fallen
  TapPause();
  EXPECT_FALSE(InWindow("Button_Restart")->activeSelf());
  EXPECT_TRUE(InWindow("Button_Resume")->activeSelf());
  EXPECT_TRUE(InWindow("Button_Menu")->activeSelf());
}

TEST_F(PausePanelTest, OnlineThePanelSaysTheFightGoesOn) {
  gm().statusNetwork = game::StatusNetwork::Online;
  const float clock = engine::Time::time();
  TapPause();
  EXPECT_TRUE(InWindow("OnlineNote")->activeSelf());
  EXPECT_FALSE(InWindow("Button_Restart")->activeSelf());
  EXPECT_TRUE(InWindow("Button_Menu")->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  Seconds(1.0f);
  EXPECT_GT(engine::Time::time(), clock + 0.9f) << "scaled time runs on";
  Tap(InWindow("Button_Resume"));
  EXPECT_FALSE(PanelShown());
}

}  // namespace
}  // namespace content_test
