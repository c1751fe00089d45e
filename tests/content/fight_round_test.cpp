// A scripted fight in the real fight scene: the user's fighter walks up to the standing opponent and
// lands full combos, the key presses going through the same frame step as in play. The HP falls by the
// damage formula, the finisher knocks the opponent back in slow motion, and repeated combos end the
// round; the score carries into the next round's reload, and a second round won decides the match and
// shows its result panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "content/scenes.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/store/saved_state.h"
#include "engine/ui/text.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::KeyCode;
using game::GameManager;
using game::Player;
using game::StatusGame;

constexpr float kReach = 5.0f;  // the first attack's lunge closes this

class FightRoundTest : public ContentTest {
 protected:
  void SetUp() override {
    engine::SavedState::SetString("TypeOffline", "Campaign");
    engine::SavedState::SetInt("IDMainPlayer", 0);
    engine.LoadSceneNow(content::kGameplayOffline);
    UntilPlaying();
  }

  // Every round is a fresh scene: always reach the fighters through the live controller.
  GameManager& gm() { return *GameManager::Instance; }
  Player& user() { return *gm().player1; }
  Player& opponent() { return *gm().player2; }
  bool Playing() { return gm().statusGame == StatusGame::Playing; }
  float Gap() { return opponent().transform()->position().z - user().transform()->position().z; }
  void Frame() { engine.RunFrames(1); }
  void UntilPlaying() {
    for (int i = 0; i < 600 && !Playing(); ++i) Frame();
    ASSERT_TRUE(Playing());
  }

  // Holds D (towards the opponent, who stands to the right) until it is within reach.
  void WalkIn() {
    engine::Input::QueueKey(KeyCode::D, true);
    for (int i = 0; i < 600 && Playing() && Gap() > kReach; ++i) Frame();
    engine::Input::QueueKey(KeyCode::D, false);
    Frame();
  }

  // Taps J until the fourth attack of the chain has started, then lets it play out; `watch` sees every
  // frame. Taps that come before the running attack opens its next link are dropped, as in play.
  void Combo(const std::function<void()>& watch = [] {}) {
    for (int i = 0; i < 600 && Playing() && user().countComboAttack < 4; ++i) {
      engine::Input::QueueKey(KeyCode::J, i % 2 == 0);
      Frame();
      watch();
    }
    engine::Input::QueueKey(KeyCode::J, false);
    for (int i = 0; i < 90 && Playing(); ++i) {
      Frame();
      watch();
    }
  }

  void FightUntilTheRoundEnds() {
    for (int combo = 0; combo < 30 && Playing(); ++combo) {
      WalkIn();
      Combo();
    }
    ASSERT_EQ(gm().statusGame, StatusGame::End);
  }

  // The banner holds for 4 s of scaled time; a reloaded scene starts over with its count-in.
  bool ReloadedWithin(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      Frame();
      if (GameManager::Instance && gm().statusGame != StatusGame::End) return true;
    }
    return false;
  }

  static int Score(const char* key) { return engine::SavedState::GetInt(key); }
};

TEST_F(FightRoundTest, AFullComboCostsTheFormulaAndTheFinisherKnocksBack) {
  WalkIn();
  const int before = opponent().hp;
  // Three normal hits of the base and a stun of three times the base.
  const int base = static_cast<int>((100.0f - opponent().damageReductionRate) *
                                    static_cast<float>(user().damage) / 100.0f);
  ASSERT_GT(base, 0);

  float slowest = 1.0f;
  float stunnedAt = 0.0f, pushedTo = 0.0f;
  Combo([&] {
    slowest = std::min(slowest, engine::Time::timeScale());
    if (!opponent().isStun) return;
    if (stunnedAt == 0.0f) stunnedAt = opponent().transform()->position().z;
    pushedTo = opponent().transform()->position().z;
  });

  EXPECT_EQ(opponent().hp, before - 3 * base - 3 * base);
  EXPECT_FLOAT_EQ(slowest, 0.3f) << "the stun lands in slow motion";
  EXPECT_GT(pushedTo - stunnedAt, 5.0f) << "knocked away from the user";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(Playing());
}

TEST_F(FightRoundTest, TwoRoundsWonDecideTheMatch) {
  FightUntilTheRoundEnds();
  EXPECT_TRUE(opponent().isDeath);
  EXPECT_TRUE(gm().isWin);
  EXPECT_EQ(Score("ScorePlayer1"), 1);
  EXPECT_EQ(Score("ScorePlayer2"), 0);
  Frame();
  EXPECT_EQ(gm().statusEndGameText->text, "YOU WIN!");
  EXPECT_FALSE(gm().isEndGame);

  ASSERT_TRUE(ReloadedWithin(6.0f));
  Frame();  // the count-in shows the round
  EXPECT_EQ(gm().round, 2);
  EXPECT_EQ(gm().timeSearchingText->text, "ROUND 2");
  EXPECT_EQ(gm().statusGame, StatusGame::Start);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

  UntilPlaying();
  FightUntilTheRoundEnds();
  EXPECT_EQ(Score("ScorePlayer1"), 2);
  Frame();
  EXPECT_TRUE(gm().isEndGame);
  // A decided match goes to its end instead of another round: the result panel.
  EXPECT_FALSE(ReloadedWithin(6.0f));
  EXPECT_EQ(gm().round, 2);
  EXPECT_EQ(gm().statusGame, StatusGame::End);
  EXPECT_TRUE(gm().winUI->activeInHierarchy());
  EXPECT_FALSE(gm().loseUI->activeInHierarchy());
}

}  // namespace
}  // namespace content_test
