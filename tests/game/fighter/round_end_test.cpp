// A fighter brought to 0 HP ends the round: the other side scores, the ring's walls open for the fall,
// and the match stops; in Training the fighter is held at 1 HP and the round goes on. Played against
// the small test match, not a fight scene.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "tests/game/fighter/linked_fighter_fixture.h"

namespace fight_test {
namespace {

using game::OfflineMode;
using game::StatusGame;

struct RoundEndCase {
  const char* name;
  OfflineMode mode;
  bool userFalls;  // else the opponent is brought to 0 HP
  bool roundEnds;
  int scoringSide;  // 1 the user's, 2 the opponent's; 0 nobody
  int hpLeft;
};

void PrintTo(const RoundEndCase& c, std::ostream* os) { *os << c.name; }

class RoundEndTest : public LinkedFighterTest, public ::testing::WithParamInterface<RoundEndCase> {
 protected:
  void SetUp() override {
    match.mode = GetParam().mode;
    engine::GameObject* ring = engine::CreateGameObject("Map");
    for (const char* wall : {"Top", "Left", "Right", "Bot"})
      engine::CreateGameObject(wall, ring->transform());
    match.mapGameplay = ring;
  }
  bool WallShown(const char* wall) {
    return match.mapGameplay->transform()->Find(wall)->gameObject()->activeSelf();
  }
};

TEST_P(RoundEndTest, AFighterAtZeroHpEndsTheRoundForTheOtherSide) {
  const RoundEndCase& c = GetParam();
  game::Player& user = Fighter(100);
  game::Player& opponent = Fighter(100);
  game::Player& falls = c.userFalls ? user : opponent;

  falls.hp = 0;
  falls.CheckDeath();

  EXPECT_EQ(falls.hp, c.hpLeft);
  EXPECT_EQ(falls.isDeath, c.roundEnds);
  EXPECT_EQ(match.statusGame, c.roundEnds ? StatusGame::End : StatusGame::Playing);
  if (c.scoringSide == 0) {
    EXPECT_TRUE(match.scored.empty());
  } else {
    EXPECT_EQ(match.scored, std::vector<int>{c.scoringSide});
    EXPECT_EQ(match.isWin, c.scoringSide == 1);
  }
  // The fall leaves the ring over its open sides and lands on the floor wall, which stays.
  for (const char* wall : {"Top", "Left", "Right"}) EXPECT_EQ(WallShown(wall), !c.roundEnds) << wall;
  EXPECT_TRUE(WallShown("Bot"));
}

TEST_P(RoundEndTest, TheRoundIsScoredOnceHoweverLongTheFighterLies) {
  const RoundEndCase& c = GetParam();
  game::Player& user = Fighter(100);
  game::Player& opponent = Fighter(100);
  game::Player& falls = c.userFalls ? user : opponent;

  falls.hp = 0;
  for (int i = 0; i < 3; ++i) falls.CheckDeath();

  EXPECT_EQ(match.scored.size(), c.scoringSide == 0 ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, RoundEndTest,
    ::testing::Values(RoundEndCase{"CampaignUserFalls", OfflineMode::Campaign, true, true, 2, 0},
                      RoundEndCase{"CampaignOpponentFalls", OfflineMode::Campaign, false, true, 1, 0},
                      RoundEndCase{"ChallengeUserFalls", OfflineMode::Challenge, true, true, 2, 0},
                      RoundEndCase{"ExhibitionFirstSideFalls", OfflineMode::Exhibition, true, true, 2, 0},
                      RoundEndCase{"TrainingUserHeldAtOne", OfflineMode::Training, true, false, 0, 1},
                      RoundEndCase{"TrainingOpponentHeldAtOne", OfflineMode::Training, false, false, 0, 1}),
    [](const ::testing::TestParamInfo<RoundEndCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fight_test
