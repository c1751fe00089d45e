// The fight camera in the real fight scene: linked to both fighters at set-up, framing them from the
// start, and closing in on a fallen fighter.
#include <gtest/gtest.h>

#include "content/scenes.h"
#include "engine/core/math/mathf.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/cameras/camera_follow.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::SavedState;

class FightCameraTest : public ContentTest {
 protected:
  // The keys are saved before the scene loads, since the fight is set up from them, and one frame
  // is then run. gm() and cam() may be used only after this, as they dereference the manager's
  // instance.
  void Load(const char* mode) {
    SavedState::SetString("TypeOffline", mode);
    SavedState::SetInt("IDMainPlayer", 4);
    SavedState::SetInt("IDMap", 2);
    engine.LoadSceneNow(content::kGameplayOffline);
    engine.RunFrames(1);
  }
  game::GameManager& gm() { return *game::GameManager::Instance; }
  game::CameraFollow& cam() { return *gm().cameraFollow; }
  float AnchorZ(game::Player& p) { return p.transform()->Find("PositionCameraNormal")->position().z; }
};

TEST_F(FightCameraTest, FramesBothFightersCloseFromTheStart) {
  Load("Training");  // the opponent stands still
  ASSERT_EQ(cam().player1Script.get(), gm().player1.get());
  ASSERT_EQ(cam().player2Script.get(), gm().player2.get());
  Seconds(4.0f);
  const engine::Transform* view = cam().transform();
  EXPECT_NEAR(cam().camera->orthographicSize, 17.0f * cam().scale, 1e-3f);
  // The view centres on the midpoint of the two camera anchors: with anchors at -10 and 14 it
  // would stand at 2.
  EXPECT_NEAR(view->position().z, (AnchorZ(*gm().player1) + AnchorZ(*gm().player2)) / 2, 0.2f);
  EXPECT_NEAR(view->position().y, 52.0f, 0.01f);
  EXPECT_NEAR(view->position().x, gm().player1->transform()->position().x, 0.01f);
  // Euler angles may be reported as 270 for the same facing; DeltaAngle folds that to -90 before
  // the comparison.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0, view->eulerAngles().y), -90.0f, 0.01f);
}

TEST_F(FightCameraTest, ADeathTurnsTheCameraToTheFallenFighter) {
  Load("Campaign");
  Seconds(3.0f);
  // The opponent must fall during play, so the test stops here if the round hasn't begun.
  ASSERT_EQ(gm().statusGame, game::StatusGame::Playing);
  game::Player& opponent = *gm().player2;
  opponent.UpdateHP(0);
  Seconds(3.0f);
  EXPECT_TRUE(cam().isEndGame);
  EXPECT_EQ(cam().targetCinematatic.get(), opponent.transform()->Find("PositionCameraNormal"));
  // Smaller than the 17 of the normal view, so the camera has closed in.
  EXPECT_NEAR(cam().camera->orthographicSize, 11.0f * cam().scale, 0.05f);
  const float z = cam().transform()->position().z;
  // Compares distances and not an exact place: with the opponent at 14 and the player at -10, a
  // camera at 9 passes, 5 against 19.
  EXPECT_LT(std::abs(z - AnchorZ(opponent)), std::abs(z - AnchorZ(*gm().player1)));
}

}  // namespace
}  // namespace content_test
