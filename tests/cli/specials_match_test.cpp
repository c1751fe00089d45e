// Headless matches between two top-level bots in which each side uses every special move, read from the
// match summaries' counts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/store/saved_state.h"
#include "match_runner.h"

namespace {

using engine::SavedState;

constexpr int kTopChallenge = 3;  // the challenge stage whose bot plays at level 5

// The top challenge opponent carries level-10 items and every rune, so a fresh character falls in a few
// seconds a round: too soon for the power-up, ready 20 s into a round. Given the opponent's stats (its
// level is already the character's own), the rounds last minutes; at level 1 the energy cap stays low
// enough for the bots to choose the skill and the ultimate.
void EvenUpWithTopChallenger(const std::string& savePath) {
  auto store = engine::SaveStore::Open(savePath);
  SavedState::Use(store.get());
  const std::string opponent = "Challenge0Element" + std::to_string(kTopChallenge) + "Character";
  EXPECT_GT(SavedState::GetInt(opponent + "HPFull"), 0) << "no challenge ladder in the save";
  for (const char* stat : {"HP", "Damage", "Defense", "Magic"})
    SavedState::SetInt(std::string("Character0") + stat + "Original",
                       SavedState::GetInt(opponent + stat + "Full"));
  SavedState::Save();
  SavedState::Use(nullptr);
}

// The bots' choices are random, so one match may leave out a special; a few seeds together must not.
TEST(SpecialsMatch, BothTopLevelBotsUseEverySpecial) {
  const std::string dir = testing::TempDir() + "quillfen_specials_match_" + std::to_string(::getpid());
  std::filesystem::remove_all(dir);
  app::MatchOptions o;
  o.quickStart.mode = "Challenge";
  o.quickStart.stage = kTopChallenge;
  o.autopilot = 5;
  o.savePath = dir + "/save.db";
  o.maxFrames = 1;  // lays down the save as a first run does
  app::RunMatch(o);

  std::array<app::SideTally, 2> used{};
  std::string summaries;
  for (unsigned long long seed : {1ULL, 2ULL, 3ULL, 4ULL, 5ULL, 6ULL}) {
    EvenUpWithTopChallenger(o.savePath);  // again: the last match's rewards levelled the character
    o.seed = seed;
    o.maxFrames = app::kDefaultMaxFrames;
    const app::MatchReport r = app::RunMatch(o);
    ASSERT_EQ(r.exitCode, 0) << r.error;
    EXPECT_EQ(r.opponentBot, 5);
    for (const app::RoundReport& round : r.rounds)
      for (size_t side = 0; side < 2; ++side)
        for (size_t k = 0; k < app::kSpecialKinds.size(); ++k)
          used[side].specials[k] += round.sides[side].specials[k];
    summaries += app::ToText(r);
  }
  std::filesystem::remove_all(dir);
  for (size_t side = 0; side < 2; ++side)
    for (size_t k = 0; k < app::kSpecialKinds.size(); ++k)
      EXPECT_GT(used[side].specials[k], 0)
          << "side " << side << " never used " << app::kSpecialKinds[k] << "\n"
          << summaries;
}

}  // namespace
