// The end of a decided offline match: experience by the opponent's stored level, level-ups without a
// cap, the campaign's first-win rewards, the tournament's marks, and the result panel's signs.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/saved_state.h"
#include "engine/ui/image.h"
#include "game/fighter/scene_paths.h"
#include "game/match/result_panel.h"
#include "tests/game/match/match_end_fixture.h"

namespace fight_test {
namespace {

using engine::SavedState;

// The default character of the hand-over, so a case that names no character is played by this one.
constexpr int kUser = 0;

// The kind of item a first win makes available; itemStat then tells which of its four entries.
enum class Item { None, Inventory, Rune };

// One fight and everything it should leave behind. The gains are differences from the values read
// after the arrangement, while level and experience are the final values.
struct RewardCase {
  const char* name;
  HandOver hand;
  bool userWins;
  // Runs before the scene is loaded and before the starting values are read, so whatever it
  // changes does not count as a gain of the match.
  void (*arrange)(MatchEndTest&, game::Database&);
  // The expected grants follow 15 times the opponent's level plus 10: campaign element 4 is fought
  // at level 9, which gives 145. A loss gives a third, rounded down, so 55 becomes 18.
  int expReceive;
  // The experience left after paying for each level in turn. For the grant of 145, level 1 costs
  // 25 and level 2 costs 70, which leaves 50 at level 3. Meeting the need exactly is enough: 25
  // gives level 2 with 0 left.
  int level, exp;  // the user's character afterwards
  int maxLevelGain, upgradeGain;
  bool stageCleared, upgradeSign, icon;
  Item item;
  // Has no effect when item is None, because then all entries are expected to stay empty.
  int itemStat;
  // In modes other than Campaign the element checked is the default 0, which has to remain
  // unmarked.
  bool complete;  // the campaign element's mark afterwards
};

void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

void Nothing(MatchEndTest&, game::Database&) {}
void AlreadyComplete(MatchEndTest&, game::Database& db) { db.SetCompleteCampaign(kUser, 0); }
// The stored 20 and the grant of 40 make 60; level 1 takes 25 and the remaining 35 is below the 70
// that level 2 needs, so only one level is gained.
void TwentyExpVsLevelTwo(MatchEndTest&, game::Database& db) {
  db.CreateDatableChallenge(kUser);  // as its popup does
  db.SetExpCharacter(kUser, 20);
  SetOpponentLevel("Challenge", kUser, 0, 2);
}

// Campaign element e is first fought at opponent level 2e + 1; need is 45·level − 20.
// Columns after the arrangement: exp granted; level, exp after; max level and upgrade gains; stage
// sign, upgrade sign, reward icon shown; item made available; element marked complete.
// clang-format off
const RewardCase kCases[] = {
    {"CampaignZeroFirstWin", {.mode = "Campaign", .campaignStage = 0}, true, Nothing,
     25, 2, 0, 1, 0, true, false, true, Item::Inventory, 0, true},
    {"CampaignOneFirstWin", {.mode = "Campaign", .campaignStage = 1}, true, Nothing,
     55, 2, 30, 1, 1, true, true, true, Item::Inventory, 1, true},
    {"CampaignFourFirstWinGivesTheHPRune", {.mode = "Campaign", .campaignStage = 4}, true, Nothing,
     145, 3, 50, 1, 0, true, false, true, Item::Rune, 0, true},
    {"CampaignEightFirstWinGivesLevelsNoItem", {.mode = "Campaign", .campaignStage = 8}, true, Nothing,
     265, 4, 55, 1, 0, true, false, true, Item::None, 0, true},
    {"CampaignRepeatWinGivesTheFullBaseOnly", {.mode = "Campaign", .campaignStage = 0}, true, AlreadyComplete,
     25, 2, 0, 0, 0, false, false, false, Item::None, 0, true},
    {"CampaignLossGivesAThird", {.mode = "Campaign", .campaignStage = 1}, false, Nothing,
     18, 1, 18, 0, 0, false, false, false, Item::None, 0, false},
    {"TwentyPlusFortyStopsAtLevelTwo", {.mode = "Challenge", .challengeStage = 0}, true, TwentyExpVsLevelTwo,
     40, 2, 35, 0, 0, false, false, false, Item::None, 0, false},
    {"TrainingGrantsNothing", {.mode = "Training"}, true, Nothing,
     0, 1, 0, 0, 0, false, false, false, Item::None, 0, false},
};
// clang-format on

class MatchEndRewardsTest : public MatchEndTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(MatchEndRewardsTest, GrantsExactlyTheRewardsOfTheFight) {
  const RewardCase& k = GetParam();
  game::Database& store = *game::Database::Instance;
  k.arrange(*this, store);
  const int maxLevel = store.ReturnMaxLevel(kUser);
  // Stops the case early if the character does not start from a fresh save, since the expected
  // levels assume it.
  ASSERT_EQ(maxLevel, 10) << "a first-run character";
  const int upgrade = SavedState::GetInt("Upgrade");
  StartDecidingRound(k.hand);
  Decide(k.userWins);

  EXPECT_EQ(gm().expReceive, k.expReceive);
  // Nothing may be lost from the original grant while the experience is being paid into levels.
  EXPECT_EQ(gm().expOriginal, k.expReceive);
  EXPECT_EQ(store.ReturnLevelCharacter(kUser), k.level);
  EXPECT_EQ(store.ReturnExpCharacter(kUser), k.exp);
  EXPECT_EQ(store.ReturnMaxLevel(kUser), maxLevel + k.maxLevelGain);
  EXPECT_EQ(SavedState::GetInt("Upgrade"), upgrade + k.upgradeGain);
  // Goes through all four stats of both kinds, so an item granted in the wrong place fails as
  // surely as one that is missing.
  for (int stat = 0; stat < 4; ++stat) {
    SCOPED_TRACE(stat);
    const bool inventory = k.item == Item::Inventory && k.itemStat == stat;
    const bool rune = k.item == Item::Rune && k.itemStat == stat;
    EXPECT_EQ(store.ReturnAvailableInventory(kUser, stat), inventory ? "OK" : "");
    EXPECT_EQ(store.ReturnAvailableRune(kUser, stat), rune ? "OK" : "");
  }
  EXPECT_EQ(store.ReturnCompleteCampaign(kUser, k.hand.campaignStage), k.complete ? "OK" : "");
  // The saved count starts at zero in the empty store, so 1 means that the match was counted
  // exactly once, Training included.
  EXPECT_EQ(SavedState::GetInt("CountRateGame"), 1);

  ASSERT_TRUE(Shown(Panel()));
  EXPECT_FALSE(gm().statusEndGameText->transform()->parent()->gameObject()->activeSelf());
  // Training still shows its panel, but the state of the reward widgets is not checked for it.
  if (std::string(k.hand.mode) != "Training") {
    EXPECT_EQ(Shown(StageCleared()), k.stageCleared);
    EXPECT_TRUE(Shown(ExpReward()));
    EXPECT_EQ(ExpRewardNumber()->text, std::to_string(k.expReceive));
    EXPECT_EQ(Shown(UpgradeSign()), k.upgradeSign);
    // Icons are laid out by campaign element, so the one to look at is that of the stage just
    // fought.
    EXPECT_EQ(Shown(RewardIcon(k.hand.campaignStage)), k.icon);
  }
  // Every case starts at level 1, so the final level alone tells how many were gained.
  const int gained = k.level - 1;
  EXPECT_EQ(Shown(LevelUpBadge()), gained > 0);
  if (gained > 0) {
    EXPECT_EQ(LevelsGained()->text, std::to_string(gained));
  }
}

INSTANTIATE_TEST_SUITE_P(Fights, MatchEndRewardsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class MatchEndPanelTest : public MatchEndTest {};

// A panel that lacks a part says which, and the fight's rewards are granted all the same.
TEST_F(MatchEndPanelTest, AMissingPartIsReportedByNameAndTheRewardsStillCome) {
  StartDecidingRound({.mode = "Campaign", .campaignStage = 1});
  // The panel exists only after StartDecidingRound, and the part has to be gone before Decide
  // fills it. Only the number is removed; its parent ExpReward stays and is still expected to be
  // shown.
  engine::Destroy(gm().winUI->GetComponent<game::ResultPanel>()->expRewardValue->gameObject());
  std::vector<std::string> errors;
  // The sink holds a reference to the local list, so the earlier one is put back before the first
  // assertion that can leave the test. Only error lines are kept, which allows other messages
  // during the match end.
  const engine::Log::Sink old = engine::Log::SetSink([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error) errors.push_back(line);
  });
  Decide(true);
  engine::Log::SetSink(old);

  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("result panel lacks expRewardValue"), std::string::npos) << errors[0];
  EXPECT_EQ(db().ReturnLevelCharacter(kUser), 2) << "the experience is granted";
  EXPECT_EQ(db().ReturnCompleteCampaign(kUser, 1), "OK");
  EXPECT_TRUE(Shown(ExpReward()));
}

TEST_F(MatchEndPanelTest, ALevelUpShowsTheNewLevelAndTheOldCPBesideTheNewInGreen) {
  const int id = 5;
  // Read before the match, since the level-up changes CP and the panel is expected to show both
  // values.
  const int oldCP = db().ReturnCP(id);
  StartDecidingRound({.mode = "Campaign", .character = id, .campaignStage = 1});
  Decide(true);

  const int level = db().ReturnLevelCharacter(id);
  ASSERT_EQ(level, 2);
  EXPECT_EQ(InfoLabel(1)->text, "LV.2");
  EXPECT_EQ(InfoLabel(1)->color, kGreen);
  // The shown number counts from 1, so character 5 appears as 6.
  EXPECT_EQ(InfoLabel(2)->text, "CHARACTER#6");
  EXPECT_EQ(InfoLabel(4)->text, std::to_string(oldCP) + " -> " + std::to_string(db().ReturnCP(id)));
  EXPECT_EQ(InfoLabel(4)->color, kGreen);
  EXPECT_NE(db().ReturnCP(id), oldCP);
  // The path 0, 0 from Information leads to Card and then to Portrait.
  EXPECT_EQ(game::ComponentAt<engine::Image>(Panel()->GetChild(1)->Find("Information"), {0, 0})->sprite,
            "Avatar5");
  // Stage 1 grants 55, of which 25 pays for level 1; the other 30 stand against the 70 that level
  // 2 needs.
  EXPECT_EQ(ExpBarLabel()->text, "30/70");
  EXPECT_FLOAT_EQ(ExpBar()->value(), 30.0f / 70.0f);
}

TEST_F(MatchEndPanelTest, WithoutALevelUpTheOldValuesStayPlain) {
  const int oldCP = db().ReturnCP(kUser);
  StartDecidingRound({.mode = "Campaign", .campaignStage = 1});
  Decide(false);

  EXPECT_EQ(InfoLabel(1)->text, "LV.1");
  EXPECT_EQ(InfoLabel(1)->color, kPlain);
  EXPECT_EQ(InfoLabel(4)->text, std::to_string(oldCP));
  EXPECT_EQ(InfoLabel(4)->color, kPlain);
  EXPECT_FALSE(Shown(LevelUpBadge()));
  // The loss grants 18, less than the 25 needed at level 1, so level and CP keep their old values.
  EXPECT_EQ(ExpBarLabel()->text, "18/25");
}

TEST_F(MatchEndPanelTest, TournamentLossStartsTheTournamentOverAndAWinMarksTheStage) {
  // Both outcomes run on the same save. The loss comes first and clears the marks, so each pass
  // sets stages 0 and 1 and empties the failure flag again before it loads the fight.
  for (bool userWins : {false, true}) {
    SCOPED_TRACE(userWins ? "won" : "lost");
    db().SetCompleteTournament(kUser, 0);
    db().SetCompleteTournament(kUser, 1);
    SavedState::SetString("FailedTournament", "");
    StartDecidingRound({.mode = "Tournament", .tournamentStage = 2});
    Decide(userWins);

    // Stage 2 is fought at level 11: 175, a third of it on a loss.
    EXPECT_EQ(gm().expReceive, userWins ? 175 : 58);
    // After a win, stages 0 to 2 are marked and 3 and 4 are not. After a loss none is, not even
    // the two that were marked beforehand.
    for (int e = 0; e < 5; ++e)
      EXPECT_EQ(db().ReturnCompleteTournament(kUser, e), userWins && e <= 2 ? "OK" : "") << "stage " << e;
    EXPECT_EQ(SavedState::GetString("FailedTournament"), userWins ? "" : "OK");
    EXPECT_FALSE(Shown(StageCleared()));
    EXPECT_FALSE(Shown(UpgradeSign()));
  }
}

TEST_F(MatchEndPanelTest, ADamagedExperienceValueLevelsUpRatherThanWrapping) {
  // Five below the largest int, so adding the stage's 25 in plain int arithmetic would overflow.
  db().SetExpCharacter(kUser, std::numeric_limits<int>::max() - 5);
  StartDecidingRound({.mode = "Campaign"});
  Decide(true);

  // The value reads as the most experience a save can hold, and that is over a hundred levels' worth.
  const int level = db().ReturnLevelCharacter(kUser);
  // The first hundred levels cost 225250 in all, far below the stored amount. The two checks that
  // follow make sure that paying out ended with a valid remainder, not negative and too small for
  // another level.
  EXPECT_GT(level, 100);
  EXPECT_GE(db().ReturnExpCharacter(kUser), 0);
  EXPECT_LT(db().ReturnExpCharacter(kUser), db().ReturnExpToNextLevel(level));
}

// The match is loaded as an offline one and switched to online only after the count-in, so the
// difference lies in the match end alone.
TEST_F(MatchEndPanelTest, OnlineTheMatchEndOnlyCountsTheMatch) {
  StartDecidingRound({.mode = "Campaign"});
  gm().statusNetwork = game::StatusNetwork::Online;
  Decide(true);
  EXPECT_FALSE(Shown(Panel()));
  EXPECT_FALSE(gm().statusEndGameText->transform()->parent()->gameObject()->activeSelf());
  EXPECT_EQ(gm().expReceive, 0);
  EXPECT_EQ(db().ReturnExpCharacter(kUser), 0);
  EXPECT_EQ(db().ReturnCompleteCampaign(kUser, 0), "");
  EXPECT_EQ(SavedState::GetInt("CountRateGame"), 1);
}

// The rating is set back to 1000 for each row, so losses do not add up: an online fight leaves
// 985, the others 1000. The quit handler is called directly, which lets one loaded scene serve all
// rows. No result panel is involved, so StartFight is enough.
TEST_F(MatchEndPanelTest, QuittingCostsRatingOnlyDuringAnOnlineCountInOrFight) {
  const struct {
    game::StatusNetwork network;
    game::StatusGame state;
    int eloLost;
  } cases[] = {
      {game::StatusNetwork::Online, game::StatusGame::Start, 15},
      {game::StatusNetwork::Online, game::StatusGame::Playing, 15},
      {game::StatusNetwork::Online, game::StatusGame::SearchingForPlayer, 0},
      {game::StatusNetwork::Online, game::StatusGame::End, 0},
      {game::StatusNetwork::Offline, game::StatusGame::Playing, 0},
  };
  StartFight({.mode = "Campaign"});
  for (const auto& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.state));
    SavedState::SetInt("Elo", 1000);
    gm().statusNetwork = k.network;
    gm().statusGame = k.state;
    gm().OnApplicationQuit();
    EXPECT_EQ(SavedState::GetInt("Elo"), 1000 - k.eloLost);
  }
}

}  // namespace
}  // namespace fight_test
