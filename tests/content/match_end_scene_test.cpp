// The match end in the real fight scene: the result panel the scene builds is the one the match end
// fills, its buttons double the experience or lead back to the menu, and the menu shows what the
// match gave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/fighter_palette.h"
#include "content/scenes.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/services/fake_rewarded_ads.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/match/game_manager.h"
#include "game/progression/database.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::SavedState;
using engine::Transform;

// Both the stored choice of fighter and the index for the expected name and portrait, so a panel
// showing another character fails.
constexpr int kUser = 3;

class MatchEndSceneTest : public ContentTest {
 protected:
  // Registered before the test loads a scene, so the ad the fight asks for on starting reaches the
  // fake.
  MatchEndSceneTest() { engine::UseRewardedAds(&ads, "test-unit"); }
  // The body runs before the ads member is destroyed, so the engine is not left holding a pointer
  // to a dead service.
  ~MatchEndSceneTest() override { engine::UseRewardedAds(nullptr, ""); }

  // The third round of a campaign fight at stage 1, won by the user.
  void WinDecidingRound() {
    SavedState::SetString("ModeGame", "Offline");
    SavedState::SetString("TypeOffline", "Campaign");
    SavedState::SetInt("IDMainPlayer", kUser);
    SavedState::SetInt("CurrentIDCampaign", 1);
    SavedState::SetInt("ScorePlayer1", 1);
    SavedState::SetInt("ScorePlayer2", 1);
    engine.LoadSceneNow(content::kGameplayOffline);
    Seconds(2.6f);
    ads.FinishLoad();  // the ad the scene asked for when it started
    // What the dying opponent leaves behind.
    gm().isWin = true;
    // From 1:1 this makes it 2:1, which decides the match. No frame runs between these writes, so
    // the game sees the win, the score and the end status together.
    SavedState::SetInt("ScorePlayer1", 2);
    gm().statusGame = game::StatusGame::End;
    // Long enough for the result panel to open and settle; the tests read its labels right after
    // this.
    Seconds(4.6f);
  }

  // Needs the fight scene loaded, as do the helpers below that go through it.
  game::GameManager& gm() { return *game::GameManager::Instance; }
  Transform* Content() { return gm().winUI->transform()->Find("Content"); }
  // A missing label gives a placeholder naming its path, so the comparison fails readably instead
  // of crashing. Hidden labels are read too; Shown tells whether the player can see them.
  std::string TextAt(const char* path) {
    Transform* t = Content()->Find(path);
    auto* label = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return label ? label->text : "<missing " + std::string(path) + ">";
  }
  // Takes hidden parents into account, and a path that does not exist counts as not shown.
  bool Shown(const char* path) {
    Transform* t = Content()->Find(path);
    return t && t->gameObject()->activeInHierarchy();
  }
  // Runs the button's handlers directly, without pointer input. The ASSERT leaves only this
  // helper, not the test that called it.
  void Click(const char* button) {
    Transform* t = gm().winUI->transform()->Find(std::string("Buttons/") + button);
    ASSERT_NE(t, nullptr) << button;
    t->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  }
  std::string Scene() { return engine::SceneManager::GetActiveScene().name; }

  engine::FakeRewardedAdService ads;
};

TEST_F(MatchEndSceneTest, TheWinPanelShowsTheStageRewardsAndTheCharacter) {
  WinDecidingRound();
  ASSERT_TRUE(gm().winUI->activeSelf());
  EXPECT_FALSE(gm().loseUI->activeSelf());
  EXPECT_EQ(gm().handle.get(), Content()->gameObject());

  // Stage 1 is fought at level 3: 55, enough for level 2 with 30 of its 70.
  EXPECT_TRUE(Shown("Rewards/List/SignStageCleared"));
  EXPECT_EQ(TextAt("Rewards/List/ExpReward/Value"), "55");
  EXPECT_TRUE(Shown("Rewards/List/SignUpgrade"));
  EXPECT_TRUE(Shown("Rewards/List/RewardIcon1"));
  EXPECT_FALSE(Shown("Rewards/List/RewardIcon0"));
  EXPECT_EQ(TextAt("Information/Card/Name"), content::FighterName(kUser));
  EXPECT_EQ(Content()->Find("Information/Card/Portrait")->gameObject()->GetComponent<engine::Image>()->sprite,
            content::PortraitSprite(kUser));
  // Of the 55 earned, 30 are left, so leaving level 1 took 25. That is one level gained, the count
  // of 1 below.
  EXPECT_EQ(TextAt("Information/Card/Level"), "LV.2");
  EXPECT_EQ(TextAt("Information/Card/Exp/ExpText"), "30/70");
  EXPECT_TRUE(Shown("Information/Card/SignLevelUp"));
  EXPECT_EQ(TextAt("Information/Card/SignLevelUp/Count/Value"), "1");
  // Only the arrow between the old and new value is checked, not the numbers. The placeholder for
  // a missing label has no arrow, so it fails as well.
  EXPECT_NE(TextAt("Information/Card/CP").find(" -> "), std::string::npos);
}

TEST_F(MatchEndSceneTest, TheDoubleExperienceButtonShowsTheAd) {
  WinDecidingRound();
  Click("Button_X2Exp");
  // Already stored by the click, before the ad has been watched to its end.
  EXPECT_EQ(SavedState::GetInt("VideoAdRewarded"), 2);
  ads.WatchToEnd();
  Seconds(1.1f);
  EXPECT_EQ(TextAt("Rewards/List/ExpReward/Value"), "110");
  // 30 + 55 covers the 70 of level 2 as well.
  EXPECT_EQ(TextAt("Information/Card/Level"), "LV.3");
  // 30 + 55 = 85, less the 70 of level 2, leaves 15. The level-up count covers the whole match, so
  // it goes from 1 to 2.
  EXPECT_EQ(TextAt("Information/Card/Exp/ExpText"), "15/115");
  EXPECT_EQ(TextAt("Information/Card/SignLevelUp/Count/Value"), "2");
}

TEST_F(MatchEndSceneTest, TheMenuButtonLeadsToAMenuShowingWhatTheMatchGave) {
  WinDecidingRound();
  // Slowed down so the reset shows. No frame runs between the click and the check, so the button
  // itself must restore the speed.
  engine::Time::SetTimeScale(0.3f);
  Click("Button_Exit");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  engine.RunFrames(1);
  ASSERT_EQ(Scene(), content::kMainMenu);
  // The first frame switches the scene; this one gives the menu time to fill its labels.
  engine.RunFrames(1);
  // TextAt reads the fight's result panel, so the menu's labels need a lookup of their own.
  auto label = [](const char* path) {
    Transform* t = engine::FindGameObject("MenuCanvas")->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<engine::Text>()->text : "<missing>";
  };
  EXPECT_EQ(label("Character/Name"), content::FighterName(kUser));
  EXPECT_EQ(label("Character/Level"), "LV.2");
  EXPECT_EQ(label("Character/Exp/ExpText"), "30/70");
  // Compared with the saved value, so label and save must agree whatever the amount.
  EXPECT_EQ(label("Character/Upgrade"), "UPGRADE " + std::to_string(SavedState::GetInt("Upgrade")));
  EXPECT_EQ(label("Fight"), "Campaign stage 2");
  EXPECT_EQ(SavedState::GetInt("ScorePlayer1"), 0);
  EXPECT_EQ(SavedState::GetInt("ScorePlayer2"), 0);
}

}  // namespace
}  // namespace content_test
