// Which bot plays: the level by mode and ladder stage, and where no bot plays at all.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <string>

#include "game/bot/ai.h"
#include "game/bot/ai_rules.h"
#include "game/fighter/player.h"
#include "tests/game/match/fight_scene_fixture.h"

namespace fight_test {
namespace {

using game::AI;
using game::OfflineMode;
using Level = game::AI::Level;

struct StageCase {
  OfflineMode mode;
  int stage;
  std::optional<Level> level;  // nothing: the scene's level stays
};

// The enum's value is the index, so the names must stand in the order of the OfflineMode values. A
// mode added to the enum needs its name here before a case may use it.
const char* ModeName(OfflineMode m) {
  static const char* const kNames[] = {"Campaign", "Tournament", "Challenge",
                                       "Training", "Other",      "Exhibition"};
  return kNames[static_cast<int>(m)];
}

// GoogleTest finds this function through the namespace of StageCase, so the two must stay
// together; without it a failing case would be shown as raw bytes. One is added to the level
// because the enum value is printed as a number, so a value of 0 reads as level 1.
void PrintTo(const StageCase& c, std::ostream* os) {
  *os << ModeName(c.mode) << " stage " << c.stage << " -> ";
  if (c.level)
    *os << "level " << static_cast<int>(*c.level) + 1;
  else
    *os << "the scene's level";
}

class StageLevelTest : public ::testing::TestWithParam<StageCase> {};

TEST_P(StageLevelTest, PicksTheLevelOfTheStage) {
  const StageCase& c = GetParam();
  // Both sides are optionals, so a case without a level passes only when the function returns
  // nothing, not when it falls back to some level.
  EXPECT_EQ(game::LevelForStage(c.mode, c.stage), c.level)
      << "mode " << static_cast<int>(c.mode) << " stage " << c.stage;
}

// The cases sit on the edges of the ranges. Campaign climbs one level every two stages: stage 5
// gives 5 / 2 = 2 steps above Level1, which is Level3, and from stage 8 on it stays at Level5.
// Tournament starts at Level2 and climbs one level a stage, with stages 3 and 4 both at Level5 and
// nothing from 5 on. Challenge climbs the same way but ends after stage 3. Stages below zero give
// no level.
INSTANTIATE_TEST_SUITE_P(EveryRange, StageLevelTest,
                         ::testing::Values(StageCase{OfflineMode::Campaign, -1, std::nullopt},
                                           StageCase{OfflineMode::Campaign, 0, Level::Level1},
                                           StageCase{OfflineMode::Campaign, 1, Level::Level1},
                                           StageCase{OfflineMode::Campaign, 2, Level::Level2},
                                           StageCase{OfflineMode::Campaign, 3, Level::Level2},
                                           StageCase{OfflineMode::Campaign, 4, Level::Level3},
                                           StageCase{OfflineMode::Campaign, 5, Level::Level3},
                                           StageCase{OfflineMode::Campaign, 6, Level::Level4},
                                           StageCase{OfflineMode::Campaign, 7, Level::Level4},
                                           StageCase{OfflineMode::Campaign, 8, Level::Level5},
                                           StageCase{OfflineMode::Campaign, 11, Level::Level5},
                                           StageCase{OfflineMode::Campaign, INT_MAX, Level::Level5},
                                           StageCase{OfflineMode::Tournament, -1, std::nullopt},
                                           StageCase{OfflineMode::Tournament, 0, Level::Level2},
                                           StageCase{OfflineMode::Tournament, 1, Level::Level3},
                                           StageCase{OfflineMode::Tournament, 2, Level::Level4},
                                           StageCase{OfflineMode::Tournament, 3, Level::Level5},
                                           StageCase{OfflineMode::Tournament, 4, Level::Level5},
                                           StageCase{OfflineMode::Tournament, 5, std::nullopt},
                                           StageCase{OfflineMode::Challenge, -1, std::nullopt},
                                           StageCase{OfflineMode::Challenge, 0, Level::Level2},
                                           StageCase{OfflineMode::Challenge, 1, Level::Level3},
                                           StageCase{OfflineMode::Challenge, 2, Level::Level4},
                                           StageCase{OfflineMode::Challenge, 3, Level::Level5},
                                           StageCase{OfflineMode::Challenge, 4, std::nullopt},
                                           StageCase{OfflineMode::Training, 0, std::nullopt},
                                           StageCase{OfflineMode::Other, 0, std::nullopt}));

// Through the scene: each mode reads its own stage key, whatever the other keys hold.
struct SceneCase {
  HandOver handOver;
  Level level;
};

void PrintTo(const SceneCase& c, std::ostream* os) {
  *os << c.handOver.mode << " (stages " << c.handOver.campaignStage << "/" << c.handOver.tournamentStage
      << "/" << c.handOver.challengeStage << ") -> level " << static_cast<int>(c.level) + 1;
}

// Uses WithParamInterface because FightTest is a fixture already; TestWithParam would bring in
// ::testing::Test a second time.
class BotDifficultyTest : public FightTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(BotDifficultyTest, TheOpponentsBotReadsItsModesStage) {
  StartFight(GetParam().handOver);
  // This has to be an ASSERT: without a bot the test must stop here, as the next line reads the
  // level through BotOf's result.
  ASSERT_TRUE(opponent().ai);
  EXPECT_EQ(game::BotOf(opponent())->level, GetParam().level);
}

// The other stages are chosen so that reading a wrong key shows. Campaign expects Level3 from its
// 5, where the 0 of the other keys would give Level1. Challenge expects Level4 from its 2, where 0
// would give Level2 and the tournament's 4 no level at all.
INSTANTIATE_TEST_SUITE_P(
    OnePerMode, BotDifficultyTest,
    ::testing::Values(
        SceneCase{{.mode = "Campaign", .campaignStage = 5, .tournamentStage = 0, .challengeStage = 0},
                  Level::Level3},
        SceneCase{{.mode = "Tournament", .campaignStage = 0, .tournamentStage = 3, .challengeStage = 0},
                  Level::Level5},
        SceneCase{{.mode = "Challenge", .campaignStage = 0, .tournamentStage = 4, .challengeStage = 2},
                  Level::Level4}));

class BotPresenceTest : public FightTest {};

TEST_F(BotPresenceTest, TheUsersFighterKeepsNoBot) {
  StartFight({.mode = "Campaign"});
  // The flag and the component are checked separately, since either could stay behind without the
  // other. The opponent's flag shows that bots do play in this fight.
  EXPECT_FALSE(user().ai);
  EXPECT_FALSE(user().GetComponent<AI>());
  EXPECT_TRUE(opponent().ai);
}

TEST_F(BotPresenceTest, InTrainingTheOpponentHasNoBot) {
  StartFight({.mode = "Training"});
  // A missing level is not enough to ensure this: LevelForStage returns nothing for Training,
  // which by itself would only leave the scene's level in place.
  EXPECT_FALSE(opponent().ai);
  EXPECT_FALSE(opponent().GetComponent<AI>());
}

TEST_F(BotPresenceTest, AnAutopilotStaysOnTheUsersFighterAtItsOwnLevel) {
  // Goes step by step instead of through StartFight, because the autopilot has to be marked after
  // the scene has loaded but before its first frame runs.
  WriteHandOver({.mode = "Campaign", .campaignStage = 9});
  Load();
  AI* autopilot = user().GetComponent<AI>();
  ASSERT_NE(autopilot, nullptr);
  autopilot->isAutopilot = true;
  autopilot->level = Level::Level2;
  Frames(1);
  ASSERT_TRUE(user().ai);
  // Stage 9 of the campaign means Level5, so the Level2 set by hand shows that the ladder's level
  // reached the opponent and not the autopilot.
  EXPECT_EQ(game::BotOf(user())->level, Level::Level2);
  EXPECT_EQ(game::BotOf(opponent())->level, Level::Level5);
}

}  // namespace
}  // namespace fight_test
