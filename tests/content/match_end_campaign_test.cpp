// A whole campaign match played headless by two bots, round by round through scene reloads, until the
// result panel shows; then the store holds exactly what the outcome earns against the stage's stored
// opponent.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/store/saved_state.h"
#include "game/bot/ai.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "game/progression/database.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::SavedState;
using game::Database;
using game::GameManager;

constexpr int kUser = 4;
constexpr int kStage = 1;                 // odd: a first win also earns an upgrade point
constexpr int kMaxFrames = 60 * 60 * 12;  // far more than three rounds of bots take

class MatchEndCampaignTest : public ContentTest {
 protected:
  // Every round is a fresh scene: the user's fighter gets its autopilot before its first frame.
  bool PlayMatch() {
    engine::Ref<GameManager> seen;  // reads null once its scene is gone, whatever comes at its address
    for (int frame = 0; frame < kMaxFrames; ++frame) {
      GameManager* gm = GameManager::Instance;
      if (gm && seen.get() != gm) {
        seen = gm;
        if (auto* autopilot = gm->player1 ? gm->player1->GetComponent<game::AI>() : nullptr) {
          autopilot->isAutopilot = true;
          autopilot->level = game::AI::Level::Level5;
        }
      }
      if (gm && (gm->winUI->activeSelf() || gm->loseUI->activeSelf())) return true;
      engine.RunFrames(1);
    }
    return false;
  }
};

TEST_F(MatchEndCampaignTest, BotsPlayAMatchToTheEndAndTheStoreHoldsItsRewards) {
  SavedState::SetString("ModeGame", "Offline");
  SavedState::SetString("TypeOffline", "Campaign");
  SavedState::SetInt("IDMainPlayer", kUser);
  SavedState::SetInt("CurrentIDCampaign", kStage);
  SavedState::SetInt("ScorePlayer1", 0);
  SavedState::SetInt("ScorePlayer2", 0);
  engine.LoadSceneNow(content::kGameplayOffline);

  Database& db = *Database::Instance;
  const int opponentLevel = db.ReturnLevelCharacterEnemyCampaign(kUser, kStage);
  const int level = db.ReturnLevelCharacter(kUser);
  const int maxLevel = db.ReturnMaxLevel(kUser);
  const int upgrade = SavedState::GetInt("Upgrade");
  ASSERT_EQ(db.ReturnExpCharacter(kUser), 0);
  ASSERT_EQ(level, 1);

  ASSERT_TRUE(PlayMatch()) << "no result panel after " << kMaxFrames << " frames";
  const bool won = GameManager::Instance->isWin;
  EXPECT_EQ(SavedState::GetInt(won ? "ScorePlayer1" : "ScorePlayer2"), 2);
  EXPECT_LT(SavedState::GetInt(won ? "ScorePlayer2" : "ScorePlayer1"), 2);

  // 15·L + 10 for a win, a third of it for a loss; level 1 needs 25, level 2 needs 70.
  const int base = 15 * opponentLevel + 10;
  int exp = won ? base : base / 3;
  EXPECT_EQ(GameManager::Instance->expReceive, exp);
  int expectLevel = level;
  for (int need = 45 * expectLevel - 20; exp >= need; need = 45 * expectLevel - 20) {
    exp -= need;
    ++expectLevel;
  }
  EXPECT_EQ(db.ReturnLevelCharacter(kUser), expectLevel);
  EXPECT_EQ(db.ReturnExpCharacter(kUser), exp);
  EXPECT_EQ(db.ReturnMaxLevel(kUser), maxLevel + (won ? 1 : 0));
  EXPECT_EQ(SavedState::GetInt("Upgrade"), upgrade + (won ? 1 : 0));
  EXPECT_EQ(db.ReturnCompleteCampaign(kUser, kStage), won ? "OK" : "");
  for (int stat = 0; stat < 4; ++stat) {
    EXPECT_EQ(db.ReturnAvailableInventory(kUser, stat), won && stat == kStage ? "OK" : "") << stat;
    EXPECT_EQ(db.ReturnAvailableRune(kUser, stat), "") << stat;
  }
  EXPECT_EQ(SavedState::GetInt("CountRateGame"), 1);
}

}  // namespace
}  // namespace content_test
