// Match set-up and round flow: arena and mode label, the count-in, the round label and marks, the end
// of a round, the fade in and the time-scale restore.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/store/saved_state.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rules/match_keys.h"
#include "tests/game/match/fight_scene_fixture.h"

namespace fight_test {
namespace {

using game::StatusGame;

// Each test builds a fight with StartFight, moves the clock with Seconds or Frames, and reads the
// outcome through gm(). The saved scores link one round to the next: set-up derives the round
// number from them, and a reload sets up again from what the last round wrote. After a reload the
// tests call gm() again instead of keeping a reference, because the scene has been built anew.
class RoundFlowTest : public FightTest {
 protected:
  std::string Status() { return gm().statusNetworkText->text; }
  // Reads the active flag of the label's parent, which is switched on and off together with the
  // text inside it; the label's own flag is not looked at.
  bool Shown(const engine::Ref<engine::Text>& label) {
    return label->transform()->parent()->gameObject()->activeSelf();
  }
};

TEST_F(RoundFlowTest, SetUpPlacesTheArenaNamesTheModeAndTintsTheMap) {
  StartFight({.mode = "Tournament", .map = 4});
  // The map number is a zero-based index, so map 4 takes the fifth position in the list.
  EXPECT_EQ(gm().mapTransform->position(), gm().listPositionMap[4]->position());
  EXPECT_EQ(gm().mainCanvas->transform()
                ->Find("Button_Pause/ModeGame")
                ->gameObject()
                ->GetComponent<engine::Text>()
                ->text,
            "Tournament");
  EXPECT_EQ(mapMaterial->GetColor("_EmissionColor"), kMapDefaultColor);
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

TEST_F(RoundFlowTest, CountInShowsReadyForTwoSecondsThenStartThenPlays) {
  StartFight({.mode = "Campaign"});
  EXPECT_EQ(Status(), "READY!");
  EXPECT_TRUE(Shown(gm().statusNetworkText));
  EXPECT_TRUE(Shown(gm().timeSearchingText));
  EXPECT_EQ(gm().statusGame, StatusGame::Start);

  // Each change is bracketed rather than hit exactly, which leaves room for frame steps: READY!
  // still stands at 1.9 s and is gone at 2.1 s, START! still stands at 2.4 s, and play has begun
  // by 2.6 s.
  Seconds(1.9f);
  EXPECT_EQ(Status(), "READY!");
  Seconds(0.2f);
  EXPECT_EQ(Status(), "START!");
  EXPECT_EQ(gm().statusGame, StatusGame::Start);
  Seconds(0.3f);
  EXPECT_EQ(Status(), "START!");
  Seconds(0.2f);
  EXPECT_EQ(gm().statusGame, StatusGame::Playing);
  EXPECT_FALSE(Shown(gm().statusNetworkText));
  EXPECT_FALSE(Shown(gm().timeSearchingText));

  // Once played, the count-in does not come back.
  Seconds(3.0f);
  EXPECT_EQ(gm().statusGame, StatusGame::Playing);
}

TEST_F(RoundFlowTest, RoundLabelAndMarksFollowTheSavedScore) {
  const struct {
    int score1, score2;
    const char* label;
    bool user1, user2, opp1, opp2;
  } cases[] = {
      {0, 0, "ROUND 1", false, false, false, false},
      {1, 0, "ROUND 2", true, false, false, false},
      {1, 1, "ROUND 3", true, false, true, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.label);
    StartFight({.mode = "Campaign", .score1 = k.score1, .score2 = k.score2});
    // The round is one more than the rounds both sides have won: 1 and 1 give round 3.
    EXPECT_EQ(gm().round, k.score1 + k.score2 + 1);
    EXPECT_EQ(gm().timeSearchingText->text, k.label);
    EXPECT_EQ(MarkShown(0, 1), k.user1);
    EXPECT_EQ(MarkShown(0, 2), k.user2);
    EXPECT_EQ(MarkShown(1, 1), k.opp1);
    EXPECT_EQ(MarkShown(1, 2), k.opp2);
  }
}

TEST_F(RoundFlowTest, ASecondRoundWonShowsBothMarks) {
  StartFight({.mode = "Campaign", .score1 = 1, .score2 = 1});
  engine::SavedState::SetInt(game::match_keys::kScorePlayer1, 2);
  // The scene was set up at 1:1 and the win is written straight to the save afterwards, so the
  // marks need this call to catch up.
  gm().UpdateScoreUI();
  EXPECT_TRUE(MarkShown(0, 1));
  EXPECT_TRUE(MarkShown(0, 2));
  EXPECT_FALSE(MarkShown(1, 2));
}

// What a dying opponent leaves for the match controller.
void OpponentDies(game::GameManager& gm) {
  gm.isWin = true;
  const int score = engine::SavedState::GetInt(game::match_keys::kScorePlayer1);
  engine::SavedState::SetInt(game::match_keys::kScorePlayer1, score + 1);
  // No frame runs between these writes, so when the controller sees End, the win flag and the
  // raised score are already in place.
  gm.statusGame = StatusGame::End;
}

TEST_F(RoundFlowTest, AnUndecidedRoundEndsWithTheBannerAndReloadsForTheNextRound) {
  StartFight({.mode = "Campaign"});
  Seconds(3.0f);
  OpponentDies(gm());
  Frames(1);
  EXPECT_TRUE(Shown(gm().statusEndGameText));
  EXPECT_EQ(gm().statusEndGameText->text, "YOU WIN!");
  EXPECT_FALSE(gm().isEndGame);
  EXPECT_TRUE(MarkShown(0, 1));

  // One frame plus 3.8 s is still inside the banner's time. The next 0.4 s passes it and leaves
  // the new scene early in its count-in, hence Start below.
  Seconds(3.8f);
  EXPECT_EQ(gm().round, 1) << "the banner holds for 4 s";
  Seconds(0.4f);
  EXPECT_EQ(gm().round, 2) << "the scene was reloaded";
  EXPECT_EQ(gm().statusGame, StatusGame::Start);
  EXPECT_EQ(gm().timeSearchingText->text, "ROUND 2");
}

TEST_F(RoundFlowTest, ADecidedMatchDoesNotReload) {
  StartFight({.mode = "Campaign", .score1 = 1});
  Seconds(3.0f);
  OpponentDies(gm());
  // Outlasts the 4 s banner. The score is now 2:0, so a reload would show round 3 and Start; round
  // 2 and End mean the old scene still stands.
  Seconds(5.0f);
  EXPECT_TRUE(gm().isEndGame);
  EXPECT_EQ(gm().round, 2);
  EXPECT_EQ(gm().statusGame, StatusGame::End);
}

TEST_F(RoundFlowTest, LosingARoundSaysSo) {
  StartFight({.mode = "Campaign"});
  gm().SetEndGame();
  Frames(1);
  EXPECT_EQ(gm().statusEndGameText->text, "YOU LOSE!");
}

TEST_F(RoundFlowTest, TheSceneFadesInOverOneSecond) {
  StartFight({.mode = "Campaign"});
  engine::Image& fade = *gm().bgTranstation;
  EXPECT_TRUE(fade.enabled());
  EXPECT_GT(fade.color.a, 0.9f);
  Seconds(0.5f);
  EXPECT_NEAR(fade.color.a, 0.5f, 0.05f);
  Seconds(0.6f);
  EXPECT_FALSE(fade.enabled());
  EXPECT_FLOAT_EQ(fade.color.a, 0.0f);
}

TEST_F(RoundFlowTest, TheFadeStandsStillWhileTimeIsStopped) {
  StartFight({.mode = "Campaign"});
  engine::Time::SetTimeScale(0.0f);
  Seconds(2.0f);
  EXPECT_TRUE(gm().bgTranstation->enabled());
  EXPECT_GT(gm().bgTranstation->color.a, 0.9f);
  EXPECT_EQ(gm().statusGame, StatusGame::Start);
}

TEST_F(RoundFlowTest, RestartingPutsTimeBackToNormalAtOnceAndReloads) {
  StartFight({.mode = "Campaign", .score1 = 1});
  engine::Time::SetTimeScale(0.3f);
  gm().RestartOrNextLevelGame();
  // Checked before any frame runs, so the call itself must restore the scale; the reload only
  // comes with the next frame.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  Frames(1);
  EXPECT_EQ(gm().round, 2);
  EXPECT_EQ(gm().statusGame, StatusGame::Start);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(RoundFlowTest, ThePauseButtonOpensTheSettingsPanel) {
  StartFight({.mode = "Campaign"});
  engine::GameObject* popup = gm().mainCanvas->transform()->Find("Popup_Setting")->gameObject();
  ASSERT_FALSE(popup->activeSelf());
  gm().ShowPopupSetting();
  EXPECT_TRUE(popup->activeSelf());
}

}  // namespace
}  // namespace fight_test
