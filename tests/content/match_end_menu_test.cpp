// The menu a match returns to: it starts as the menu does (round score reset, normal speed, the next
// arena, a fade in from black) and its fight button fades out into the fight the quick start chose.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::SavedState;

// Every value a menu opening should reset is first set to something else, so a menu that leaves
// one alone fails the test.
class MatchEndMenuTest : public ContentTest {
 protected:
  void OpenMenu() {
    SavedState::SetString("TypeOffline", "Tournament");
    SavedState::SetInt("IDMainPlayer", 7);
    SavedState::SetInt("CurrentIDTournament", 2);
    SavedState::SetInt("ScorePlayer1", 2);
    SavedState::SetInt("ScorePlayer2", 1);
    SavedState::SetInt("IDMap", 6);
    engine::Time::SetTimeScale(0.3f);
    engine.LoadSceneNow(content::kMainMenu);
    engine.RunFrames(1);
  }
  engine::Transform* Menu() { return engine::FindGameObject("MenuCanvas")->transform(); }
  // Looked up afresh on each call and dereferenced unchecked, so the menu canvas must be in the
  // loaded scene.
  engine::Image& Overlay() {
    return *Menu()->Find("BgTranstation")->gameObject()->GetComponent<engine::Image>();
  }
  std::string Scene() { return engine::SceneManager::GetActiveScene().name; }
};

TEST_F(MatchEndMenuTest, OpensAtNormalSpeedWithTheScoreResetAndTheNextArena) {
  OpenMenu();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(SavedState::GetInt("ScorePlayer1"), 0);
  EXPECT_EQ(SavedState::GetInt("ScorePlayer2"), 0);
  // From the stored 6 the next arena is 0, so this covers the wrap at the end of the list.
  EXPECT_EQ(SavedState::GetInt("IDMap"), 0);
  // The stored tournament id counts from zero: 2 reads as stage 3.
  EXPECT_EQ(Menu()->Find("Fight")->gameObject()->GetComponent<engine::Text>()->text, "Tournament stage 3");
  EXPECT_TRUE(Overlay().enabled());
  Seconds(2.1f);
  EXPECT_FALSE(Overlay().enabled());
}

TEST_F(MatchEndMenuTest, TheFightButtonFadesOutIntoTheHandedOverFight) {
  OpenMenu();
  // Lets the opening fade finish, so the alpha read below belongs to the fade out.
  Seconds(2.1f);
  Menu()->Find("Button_Fight")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  Seconds(1.0f);
  EXPECT_EQ(Scene(), content::kMainMenu);
  // Half black after 1 s means a fade of about 2 s; the scene may change only once it ends, hence
  // the further 1.1 s.
  EXPECT_NEAR(Overlay().color.a, 0.5f, 0.05f);
  Seconds(1.1f);
  ASSERT_EQ(Scene(), content::kGameplayOffline);
  game::GameManager& gm = *game::GameManager::Instance;
  EXPECT_EQ(gm.round, 1);
  // Fighter names count from one, so the stored id 7 gives #8.
  EXPECT_EQ(gm.player1->gameObject()->name, "CHARACTER#8");
}

}  // namespace
}  // namespace content_test
