// A stunned fighter knocked into a wall of the real arena rebounds turned by the body box's angleStun,
// within the fight plane: back towards its enemy and up, at the knock-back's full strength. The floor
// it is knocked along turns nothing.
#include <gtest/gtest.h>

#include <string>

#include "content/arena.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/fighter/body_box.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::Vector3;
using game::Player;

struct Side {
  const char* name;
  bool opponentKnocked;  // else the user, towards the left wall
};

class WallFightTest : public ContentTest {
 protected:
  // Training: nobody fights back, and nobody dies of the test's blows.
  void SetUp() override { ASSERT_NE(PlayOfflineFight("Training"), nullptr); }
  game::GameManager& gm() { return *game::GameManager::Instance; }
};

class WallReboundTest : public WallFightTest, public ::testing::WithParamInterface<Side> {};

TEST_P(WallReboundTest, TurnsByAngleStunInTheFightPlane) {
  Player& victim = GetParam().opponentKnocked ? *gm().player2 : *gm().player1;
  Player& hitter = GetParam().opponentKnocked ? *gm().player1 : *gm().player2;
  // A few units short of the wall behind it.
  const Vector3 start = victim.transform()->position();
  const float wallSide = start.z > hitter.transform()->position().z ? 1.0f : -1.0f;
  victim.rig->SetPosition({start.x, start.y, wallSide * (content::kArenaHalfWidth - 4.0f)});
  engine.RunFrames(2);
  const Vector3 towardsHitter = victim.BodyBoxForward();
  ASSERT_NEAR(towardsHitter.z, -wallSide, 1e-4f);

  // The stun pushes along -directionStun, which starts as the body box's forward.
  victim.isHandleDamageAttackStun = true;
  bool rebounded = false;
  for (int i = 0; i < 120 && !rebounded; ++i) {
    engine.RunFrames(1);
    rebounded = victim.isStun && Vector3::Distance(victim.directionStun, towardsHitter) > 1e-3f;
  }
  ASSERT_TRUE(rebounded) << "the knock-back never met the wall";
  const Vector3 atRebound = victim.transform()->position();

  // The push is -directionStun: the direction towards the hitter, turned by angleStun, with no share
  // lost to the frozen x.
  const Vector3 push = -victim.directionStun;
  const float angleStun = victim.bodyBox->GetComponent<game::BodyBox>()->angleStun;
  EXPECT_NEAR(push.x, 0.0f, 1e-5f);
  EXPECT_NEAR(push.magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Angle(push, towardsHitter), angleStun, 0.01f);
  EXPECT_GT(push.y, 0.0f) << "off the wall and up, on either side";

  for (int i = 0; i < 30 && victim.isStun; ++i) engine.RunFrames(1);
  const Vector3 moved = victim.transform()->position() - atRebound;
  EXPECT_GT(moved.y, 0.5f);
  EXPECT_GT(moved.z * -wallSide, 0.5f) << "back towards the hitter";
}

INSTANTIATE_TEST_SUITE_P(Sides, WallReboundTest,
                         ::testing::Values(Side{"OpponentIntoTheRightWall", true},
                                           Side{"UserIntoTheLeftWall", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WallFightTest, AFighterStunnedOnTheFloorIsKnockedAwayAlongIt) {
  Player& victim = *gm().player2;
  const Vector3 start = victim.transform()->position();
  victim.rig->SetPosition({start.x, content::kFloorHeight - 10.0f, start.z});
  engine.RunFrames(30);  // pushed back up to rest on the floor, its body box touching it
  const Vector3 resting = victim.transform()->position();
  ASSERT_GT(resting.y, content::kFloorHeight - 10.0f);

  victim.isHandleDamageAttackStun = true;
  engine.RunFrames(1);
  ASSERT_TRUE(victim.isStun);
  for (int i = 0; i < 120 && victim.isStun; ++i) engine.RunFrames(1);
  const Vector3 moved = victim.transform()->position() - resting;
  EXPECT_GT(moved.z, 2.0f) << "away from the user, who stands at lower z";
  EXPECT_NEAR(moved.y, 0.0f, 0.01f) << "still on the floor";
}

}  // namespace
}  // namespace content_test
