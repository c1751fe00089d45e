// Whole matches at every bot level against an autopilot of level 3: each is decided within the frame
// limit and no fighter is stuck, so every round sees hits from both sides. Level 1 comes from the first
// campaign stage; 2 to 5 from the challenge, whose opponents stand at the user's own level.
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>

#include "match_runner.h"

namespace {

struct LevelCase {
  int level;
  const char* mode;
  int stage;
};

class FullMatchTest : public ::testing::TestWithParam<LevelCase> {};

int Total(const std::array<int, app::kHitKinds.size()>& hits) {
  return std::accumulate(hits.begin(), hits.end(), 0);
}

TEST_P(FullMatchTest, IsDecidedWithHitsFromBothSidesInEveryRound) {
  const LevelCase& c = GetParam();
  app::MatchOptions options;
  options.quickStart.mode = c.mode;
  options.quickStart.stage = c.stage;
  options.autopilot = 3;
  options.seed = 1;
  const app::MatchReport r = app::RunMatch(options);
  EXPECT_EQ(r.opponentBot, c.level);
  ASSERT_EQ(r.exitCode, 0) << app::ToJson(r);
  for (const app::RoundReport& round : r.rounds) {
    EXPECT_GT(Total(round.sides[0].hits), 0) << "round " << round.round << ": the autopilot landed nothing";
    EXPECT_GT(Total(round.sides[1].hits), 0) << "round " << round.round << ": the bot landed nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, FullMatchTest,
                         ::testing::Values(LevelCase{1, "Campaign", 0}, LevelCase{2, "Challenge", 0},
                                           LevelCase{3, "Challenge", 1}, LevelCase{4, "Challenge", 2},
                                           LevelCase{5, "Challenge", 3}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
