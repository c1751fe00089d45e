// Doubling a match's experience: the reward code, the ad through the ad service, the second grant one
// second after the reward, and the panel's figure in green.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/fake_rewarded_ads.h"
#include "engine/store/saved_state.h"
#include "tests/game/match/match_end_fixture.h"

namespace fight_test {
namespace {

using engine::SavedState;

class MatchEndDoubleExpTest : public MatchEndTest {
 protected:
  // The ads member is constructed before this body runs, so its address can be handed out here;
  // the destructor takes it back before ads is destroyed.
  MatchEndDoubleExpTest() { engine::UseRewardedAds(&ads, "test-unit"); }
  ~MatchEndDoubleExpTest() override { engine::UseRewardedAds(nullptr, ""); }

  // A lost campaign fight against `opponentLevel`, with the scene's ad loaded.
  void LoseAgainst(int opponentLevel) {
    SetOpponentLevel("Campaign", 0, 0, opponentLevel);
    StartDecidingRound({.mode = "Campaign"});
    ads.FinishLoad();
    Decide(false);
  }

  engine::FakeRewardedAdService ads;
};

TEST_F(MatchEndDoubleExpTest, TheWatchedAdGrantsTheExperienceAgainAndShowsTwiceTheFigureInGreen) {
  LoseAgainst(1);  // 25 / 3 = 8
  ASSERT_EQ(gm().expReceive, 8);
  EXPECT_EQ(ExpRewardNumber()->color, kPlain);

  gm().WatchAdToX2Exp();
  EXPECT_EQ(SavedState::GetInt("VideoAdRewarded"), 2);
  EXPECT_EQ(ads.log(), (std::vector<std::string>{"create test-unit", "load Game", "show"}));
  ASSERT_TRUE(ads.WatchToEnd());
  EXPECT_EQ(db().ReturnExpCharacter(0), 8) << "the grant waits a second of game time";
  Seconds(1.1f);

  EXPECT_EQ(gm().expOriginal, 16);
  EXPECT_EQ(ExpRewardNumber()->text, "16");
  EXPECT_EQ(ExpRewardNumber()->color, kGreen);
  // 8 + 8 = 16 is still below the 25 that level 1 needs, so the level stays at 1 and the CP keeps
  // its plain colour.
  EXPECT_EQ(db().ReturnExpCharacter(0), 16);
  EXPECT_EQ(InfoLabel(1)->text, "LV.1");
  EXPECT_EQ(InfoLabel(4)->color, kPlain);
  EXPECT_EQ(ExpBarLabel()->text, "16/25");
  EXPECT_FALSE(Shown(LevelUpBadge()));
}

TEST_F(MatchEndDoubleExpTest, ALevelUpInTheSecondGrantShowsAsOne) {
  const int oldCP = db().ReturnCP(0);
  LoseAgainst(3);  // 18, then 36 in all
  // Calls the grant directly, without an ad or the wait. The total of 36 passes the 25 of level 1
  // and leaves 11 towards level 2.
  gm().X2Exp();
  EXPECT_EQ(db().ReturnLevelCharacter(0), 2);
  EXPECT_EQ(db().ReturnExpCharacter(0), 11);
  EXPECT_EQ(ExpRewardNumber()->text, "36");
  EXPECT_EQ(InfoLabel(1)->text, "LV.2");
  EXPECT_EQ(InfoLabel(1)->color, kGreen);
  EXPECT_EQ(InfoLabel(4)->text, std::to_string(oldCP) + " -> " + std::to_string(db().ReturnCP(0)));
  EXPECT_EQ(InfoLabel(4)->color, kGreen);
  ASSERT_TRUE(Shown(LevelUpBadge()));
  EXPECT_EQ(LevelsGained()->text, "1");
}

// Covers two refusals in one fight: first the ad is still loading, so nothing can be watched to
// its end, then it opens but closes before a reward. The 8 from the loss must stand after both.
TEST_F(MatchEndDoubleExpTest, WithoutAReadyAdOrWithTheAdClosedEarlyNothingIsGranted) {
  StartDecidingRound({.mode = "Campaign"});
  Decide(false);
  gm().WatchAdToX2Exp();  // still loading
  EXPECT_FALSE(ads.WatchToEnd());

  ads.FinishLoad();
  gm().WatchAdToX2Exp();
  ads.Open();
  ads.Close();
  Seconds(1.1f);
  EXPECT_EQ(gm().expOriginal, 8);
  EXPECT_EQ(db().ReturnExpCharacter(0), 8);
}

TEST_F(MatchEndDoubleExpTest, AnotherRewardCodeWrittenMeanwhileGrantsNothingHere) {
  LoseAgainst(1);
  gm().WatchAdToX2Exp();
  ads.WatchToEnd();
  // Code 2 was stored by WatchAdToX2Exp; replacing it before the second is over means the delayed
  // grant finds another code and leaves the figure at 8.
  SavedState::SetInt("VideoAdRewarded", 1);
  Seconds(1.1f);
  EXPECT_EQ(gm().expOriginal, 8);
}

}  // namespace
}  // namespace fight_test
