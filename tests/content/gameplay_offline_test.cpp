// Loading "GameplayOffline" from the keys the menu hands over: the arena lands on its marker, the
// user's fighter and the right opponent arrive with the progression store's stats on the right
// panels, and the count-in reaches Playing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/fighter_palette.h"
#include "content/scenes.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/cameras/camera_follow.h"
#include "game/fighter/follow_player.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "game/progression/database.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::SavedState;
using game::Database;

// Filled by position from the store, so the order id, hp, level, cp has to match the braces in the
// four functions below.
struct Expected {
  int id, hp, level, cp;
};

// One row of the mode table, also filled by position. `stage` only counts for the three ladder
// modes, since Training's `Own` ignores it.
struct ModeCase {
  const char* mode;
  int character;
  int stage;       // of the mode's ladder
  int map;         // "IDMap"
  bool menuFirst;  // the menu's store already ran (and built this character's challenge ladder)
  // A function rather than stored numbers, because the stats can only be read once the scene has
  // loaded and a store exists.
  Expected (*opponent)(Database&, int c, int s);
};

// Drops the stage so that it fits the `opponent` pointer. It serves the user's side in each mode
// and also the Training opponent, which is the same character: id 11 on both sides in the table
// below.
Expected Own(Database& db, int c, int) {
  return {c, db.ReturnFullHP(c), db.ReturnLevelCharacter(c), db.ReturnCP(c)};
}
Expected Campaign(Database& db, int c, int s) {
  return {db.ReturnIDEnemyCampaign(c, s), db.ReturnFullHPEnemyCampaign(c, s),
          db.ReturnLevelCharacterEnemyCampaign(c, s), db.ReturnCPEnemyCampaign(c, s)};
}
Expected Tournament(Database& db, int c, int s) {
  return {db.ReturnIDEnemyTournament(c, s), db.ReturnFullHPEnemyTournament(c, s),
          db.ReturnLevelCharacterEnemyTournament(c, s), db.ReturnCPEnemyTournament(c, s)};
}
Expected Challenge(Database& db, int c, int s) {
  return {db.ReturnIDEnemyChallenge(c, s), db.ReturnFullHPEnemyChallenge(c, s),
          db.ReturnLevelCharacterEnemyChallenge(c, s), db.ReturnCPEnemyChallenge(c, s)};
}

class GameplayOfflineTest : public ContentTest, public ::testing::WithParamInterface<ModeCase> {
 protected:
  // Must run before the scene loads, because the loaded scene is expected to be built from these
  // keys.
  void HandOver(const ModeCase& m) {
    if (m.menuFirst) {
      // The menu's own store object, kept across the load; the scene's copy then stands down.
      engine::CreateGameObject("Database")->AddComponent<Database>();
      // Goes through `Instance`, so the component has to be added first. The ladder is built per
      // character and has to belong to the one handed over below.
      Database::Instance->CreateDatableChallenge(m.character);
    }
    SavedState::SetString("ModeGame", "Offline");
    SavedState::SetString("TypeOffline", m.mode);
    SavedState::SetInt("IDMainPlayer", m.character);
    // Only the ladder under test gets the stage and the other two get 0. Tournament at stage 2
    // writes 0, 2, 0, and Training writes three zeros.
    SavedState::SetInt("CurrentIDCampaign", std::string(m.mode) == "Campaign" ? m.stage : 0);
    SavedState::SetInt("CurrentIDTournament", std::string(m.mode) == "Tournament" ? m.stage : 0);
    SavedState::SetInt("CurrentIDChallenge", std::string(m.mode) == "Challenge" ? m.stage : 0);
    SavedState::SetInt("ScorePlayer1", 0);
    SavedState::SetInt("ScorePlayer2", 0);
    SavedState::SetInt("IDMap", m.map);
  }

  // `info` is the child index under the panel's first child: 1 for the level, 2 for the name, 4
  // for the CP. That child has to exist, but one without a Text yields a marker string, so the
  // comparison fails readably instead of crashing.
  static std::string LabelAt(const engine::Ref<engine::GameObject>& panel, int info) {
    auto* label = panel->transform()->GetChild(0)->GetChild(info)->gameObject()->GetComponent<engine::Text>();
    return label ? label->text : "<no label>";
  }
};

TEST_P(GameplayOfflineTest, SpawnsBothFightersWithTheirStatsAndReachesPlaying) {
  const ModeCase& m = GetParam();
  HandOver(m);
  engine.LoadSceneNow(content::kGameplayOffline);
  engine.RunFrames(1);  // the fighters start

  ASSERT_NE(game::GameManager::Instance, nullptr);
  ASSERT_NE(Database::Instance, nullptr);
  game::GameManager& gm = *game::GameManager::Instance;
  Database& db = *Database::Instance;
  ASSERT_TRUE(gm.player1);
  ASSERT_TRUE(gm.player2);
  // Both expectations come from the store that is live after the load, so the test follows changes
  // in the balance data. It checks that the numbers reach fighter and panel, not that they are
  // well chosen.
  const Expected user = Own(db, m.character, 0);
  const Expected opponent = m.opponent(db, m.character, m.stage);

  // Holds references into the manager, so it must not outlive the scene. Only `want` is a copy.
  struct Side {
    const char* what;
    game::Player& fighter;
    const engine::Ref<engine::GameObject>& panel;
    Expected want;
  };
  for (const Side& side : {Side{"user", *gm.player1, gm.player1UI, user},
                           Side{"opponent", *gm.player2, gm.player2UI, opponent}}) {
    SCOPED_TRACE(side.what);
    EXPECT_EQ(side.fighter.gameObject()->name, content::FighterName(side.want.id));
    EXPECT_EQ(side.fighter.hp, side.want.hp);
    EXPECT_EQ(side.fighter.level, side.want.level);
    EXPECT_EQ(side.fighter.cp, side.want.cp);
    // The panel shows them at the child positions the fighter writes to.
    EXPECT_EQ(LabelAt(side.panel, 1), "LV." + std::to_string(side.want.level));
    EXPECT_EQ(LabelAt(side.panel, 2), content::FighterName(side.want.id));
    EXPECT_EQ(LabelAt(side.panel, 4), std::to_string(side.want.cp));
    // The HP text hangs under the panel's second child, out of reach of `LabelAt`, which starts
    // from the first.
    auto* hpText =
        side.panel->transform()->GetChild(1)->GetChild(2)->gameObject()->GetComponent<engine::Text>();
    ASSERT_NE(hpText, nullptr);
    // Nobody has been hit yet, so current and full HP are the same number on both sides of the
    // slash.
    EXPECT_EQ(hpText->text, std::to_string(side.want.hp) + "/" + std::to_string(side.want.hp));
  }
  EXPECT_TRUE(gm.player1->isMainPlayer);
  EXPECT_FALSE(gm.player2->isMainPlayer);
  // The comparisons above would also pass if store and fighter both held 0; these two lines rule
  // that out.
  EXPECT_GT(user.hp, 0);
  EXPECT_GT(opponent.hp, 0);

  // Has to be read before the wait below: one frame after the load the count-in is still running.
  EXPECT_EQ(gm.statusGame, game::StatusGame::Start);
  // The two texts take 2.5 s together, which leaves half a second of margin.
  Seconds(3.0f);  // "READY!" 2 s, "START!" 0.5 s
  EXPECT_EQ(gm.statusGame, game::StatusGame::Playing);
  EXPECT_FALSE(gm.statusNetworkText->transform()->parent()->gameObject()->activeSelf());
}

// The mode doubles as the test's name, and names must be unique within a suite, so a second row
// for the same mode needs another name generator.
INSTANTIATE_TEST_SUITE_P(Modes, GameplayOfflineTest,
                         ::testing::Values(ModeCase{"Campaign", 3, 5, 2, false, Campaign},
                                           ModeCase{"Tournament", 7, 2, 6, false, Tournament},
                                           ModeCase{"Challenge", 0, 3, 0, true, Challenge},
                                           ModeCase{"Training", 11, 0, 4, false, Own}),
                         [](const auto& info) { return std::string(info.param.mode); });

// The arena and both fighters land on the chosen map, the user on the left facing the opponent.
class ArenaPlacementTest : public ContentTest, public ::testing::WithParamInterface<int> {};

TEST_P(ArenaPlacementTest, ArenaAndFightersLandOnTheMarkerOfIDMap) {
  SavedState::SetString("TypeOffline", "Training");
  SavedState::SetInt("IDMainPlayer", 2);
  SavedState::SetInt("IDMap", GetParam());
  engine.LoadSceneNow(content::kGameplayOffline);
  engine.RunFrames(2);

  game::GameManager& gm = *game::GameManager::Instance;
  // Guards the indexing below; map 6 needs at least seven markers.
  ASSERT_GT(gm.listPositionMap.size(), static_cast<size_t>(GetParam()));
  const engine::Vector3 marker = gm.listPositionMap[static_cast<size_t>(GetParam())]->position();
  EXPECT_EQ(gm.mapTransform->position(), marker);
  const engine::Vector3 user = gm.player1->transform()->position();
  const engine::Vector3 opponent = gm.player2->transform()->position();
  // The fighters stand apart along z only and share the marker's x. Smaller z is further left on
  // the screen.
  EXPECT_FLOAT_EQ(user.x, marker.x);
  EXPECT_FLOAT_EQ(opponent.x, marker.x);
  EXPECT_LT(user.z, opponent.z);
  EXPECT_EQ(gm.mapGameplay->transform()->Find("Bot")->gameObject()->tag, "Wall");
}

// Map 6 sets the smallest marker list this suite accepts.
INSTANTIATE_TEST_SUITE_P(Maps, ArenaPlacementTest, ::testing::Values(0, 3, 6));

// Facing reads the followers' local x: it has to grow from the left of the screen to the right.
TEST_F(ContentTest, FollowersAndCameraShareTheFightPlane) {
  // No character or map is chosen here, so the checks compare objects with each other and never
  // with fixed places.
  SavedState::SetString("TypeOffline", "Training");
  engine.LoadSceneNow(content::kGameplayOffline);
  engine.RunFrames(2);
  game::GameManager& gm = *game::GameManager::Instance;

  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->gameObject(), gm.cameraFollow->gameObject());
  EXPECT_TRUE(camera->orthographic);
  const engine::Transform* view = camera->transform();
  // Looking along -x with +y up puts +z on the right. Depth is therefore x, which an orthographic
  // view does not turn into size.
  EXPECT_NEAR(view->forward().x, -1.0f, 1e-5f);
  EXPECT_NEAR(view->right().z, 1.0f, 1e-5f);  // screen right is world +z
  EXPECT_NEAR(view->up().y, 1.0f, 1e-5f);

  for (const auto& [follower, fighter] :
       {std::pair{gm.followPlayer1, gm.player1}, std::pair{gm.followPlayer2, gm.player2}})
    EXPECT_EQ(follower->transform()->position(), fighter->transform()->Find("BodyBox")->position());
  const float left = gm.followPlayer1->transform()->localPosition().x;
  const float right = gm.followPlayer2->transform()->localPosition().x;
  EXPECT_LT(left, right);
  // One unit of world z has to be one unit of local x: fighters at z -3 and 3 need followers 6
  // apart. A scaled or mirrored parent would fail. The followers sit on the body boxes while the
  // fighters' roots are measured here, so both boxes need the same z offset from their roots.
  EXPECT_NEAR(right - left, gm.player2->transform()->position().z - gm.player1->transform()->position().z,
              1e-3f);
}

// Every round reloads the scene: the templates and the kept store carry over, and the panels show the
// round marks of the score so far.
TEST_F(ContentTest, NextRoundReusesTheTemplatesAndShowsTheScore) {
  SavedState::SetString("TypeOffline", "Campaign");
  engine.LoadSceneNow(content::kGameplayOffline);
  engine.RunFrames(1);
  // Copied by value, because the list is compared after the second load has replaced the manager
  // that owns it.
  const std::vector<engine::Ref<engine::GameObject>> firstTemplates =
      game::GameManager::Instance->listCharacter;
  // Kept only to compare addresses after the reload.
  Database* firstStore = Database::Instance;

  // Written before the reload, as the new scene takes the score from these keys. One win each
  // makes two rounds played, hence "ROUND 3".
  SavedState::SetInt("ScorePlayer1", 1);
  SavedState::SetInt("ScorePlayer2", 1);
  engine.LoadSceneNow(content::kGameplayOffline);
  engine.RunFrames(1);
  game::GameManager& gm = *game::GameManager::Instance;
  EXPECT_EQ(Database::Instance, firstStore);
  ASSERT_EQ(gm.listCharacter.size(), firstTemplates.size());
  for (size_t i = 0; i < firstTemplates.size(); ++i) EXPECT_EQ(gm.listCharacter[i], firstTemplates[i]);

  EXPECT_EQ(gm.timeSearchingText->text, "ROUND 3");
  for (const auto* panel : {&gm.player1UI, &gm.player2UI}) {
    engine::Transform* score = (*panel)->transform()->Find("Score");
    ASSERT_NE(score, nullptr);
    // With one win each, the first mark is lit and the second is not, on both panels. Child 1 of a
    // mark is the part that is switched on.
    EXPECT_TRUE(score->GetChild(0)->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(score->GetChild(1)->GetChild(1)->gameObject()->activeSelf());
  }
}

}  // namespace
}  // namespace content_test
