// The user's controls in the real fight scene: keys walk the fighter across the fight plane the camera
// shows, and the move animations follow.
#include <gtest/gtest.h>

#include "content/scenes.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/saved_state.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::Input;
using engine::KeyCode;

// Each test begins in a Training match that is already playing, because SetUp loads the offline
// scene and runs past the count-in. Hold then queues a key change and runs frames, and the test
// reads the fighter's velocity, position and animator state. A key stays down until a second Hold
// releases it.
class FightControlsTest : public ContentTest {
 protected:
  void SetUp() override {
    engine::SavedState::SetString("TypeOffline", "Training");
    engine.LoadSceneNow(content::kGameplayOffline);
    Seconds(3.0f);  // the count-in
    // A fatal failure in SetUp skips the test body, so the tests can assume play has begun.
    ASSERT_EQ(game::GameManager::Instance->statusGame, game::StatusGame::Playing);
  }
  game::Player& User() { return *game::GameManager::Instance->player1; }
  void Hold(KeyCode key, bool down) {
    // Queuing alone moves nothing; the frames that follow deliver the key.
    Input::QueueKey(key, down);
    Seconds(0.2f);
  }
};

TEST_F(FightControlsTest, RightWalksTowardsTheEnemyAlongScreenRight) {
  const engine::Vector3 start = User().transform()->position();
  Hold(KeyCode::D, true);
  EXPECT_EQ(User().direction, 1) << "the user starts on the left";
  // Sideways movement runs along z, and direction 1 pairs with positive z.
  EXPECT_NEAR(User().rig->velocity.z, User().speedMove, 1e-3f);
  EXPECT_GT(User().transform()->position().z, start.z);
  EXPECT_EQ(User().animator->currentStateName(), "MoveForward");

  Hold(KeyCode::D, false);
  EXPECT_NEAR(User().rig->velocity.z, 0.0f, 1e-3f);
  EXPECT_EQ(User().animator->currentStateName(), "Idle");
}

TEST_F(FightControlsTest, UpRisesAlongScreenUp) {
  const float startY = User().transform()->position().y;
  Hold(KeyCode::W, true);
  EXPECT_GT(User().transform()->position().y, startY);
  // Rising must not add sideways drift.
  EXPECT_NEAR(User().rig->velocity.z, 0.0f, 1e-3f);
  EXPECT_EQ(User().animator->currentStateName(), "MoveUp");
}

}  // namespace
}  // namespace content_test
