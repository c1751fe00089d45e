// The movement half of the physics step: facing, the body box and model turned to the enemy, being
// carried along by the enemy's rush, and the velocity from held keys and the joystick in the camera's
// right / up plane (right along world +z, as in the fight scene).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/math/mathf.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/fighter/follow_player.h"
#include "tests/game/fighter/control_fixture.h"

namespace fight_test {
namespace {

using engine::Vector3;
using game::Player;

// The speed that held keys and the stick are expected to give; expected velocities below are built
// from it.
constexpr float kSpeed = 30.0f;

class MovementTest : public ControlTest {
 protected:
  // The camera is yawed by -90 degrees so that its right is world +z while its up stays +y. The
  // expected velocities below rely on this: moving right on the screen shows as +z, and x stays 0.
  void SetUp() override {
    Begin();
    user().camera->transform()->SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
  }
  // Moves the fighter's follower, not the fighter itself. The facing and the distance at which a
  // carry ends are read from the followers, so the tests set them here.
  static void Place(Player& p, Vector3 at) { p.followPlayer->transform()->SetLocalPosition(at); }
  // Compares by component with a small tolerance, because directions that pass through rotations
  // and normalising are not exact. The whole vector is printed on failure.
  static void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << actual;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << actual;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << actual;
  }
  Vector3 Velocity() { return user().rig->velocity; }
};

struct FacingCase {
  const char* name;
  float userX, enemyX;
  int direction;
};

// The sign of the enemy's x offset picks the side: user at 0 and enemy at 5 gives 1. The
// comparison is strict, so equal x (3 and 3) falls to -1.
TEST_F(MovementTest, FacesTheEnemysSideAndMirrorsTheFighter) {
  const FacingCase cases[] = {
      {"enemyRight", 0.0f, 5.0f, 1}, {"enemyLeft", 5.0f, 0.0f, -1}, {"samePlace", 3.0f, 3.0f, -1}};
  for (const FacingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Place(user(), {c.userX, 0.0f, 0.0f});
    Place(opponent(), {c.enemyX, 0.0f, 0.0f});
    PhysicsSteps(user(), 1);
    EXPECT_EQ(user().direction, c.direction);
    // The mirroring is done through the root's x scale, so the scale must carry the same sign as
    // the direction.
    EXPECT_EQ(user().transform()->localScale(), Vector3(static_cast<float>(c.direction), 1.0f, 1.0f));
  }
}

TEST_F(MovementTest, TheBodyBoxTurnsToTheEnemyByYawOnlyAndTheModelFollows) {
  // The enemy straight ahead along world +z and higher up: the look would also pitch.
  opponent().transform()->SetPosition(user().transform()->position() + Vector3{0.0f, 15.0f, 40.0f});
  PhysicsSteps(user(), 1);
  const Vector3 box = user().bodyBox->transform()->localEulerAngles();
  // With the enemy 15 up and 40 ahead, a full look would pitch by about 20 degrees; the box must
  // show none of it.
  EXPECT_NEAR(box.x, 0.0f, 1e-3f);
  EXPECT_NEAR(box.z, 0.0f, 1e-3f);
  // The difference is taken as an angle, so that a yaw just under 360 counts as close to 0.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(box.y, 0.0f), 0.0f, 1e-2f);
  const Vector3 model = user().transform()->GetChild(0)->localEulerAngles();
  // The model turns by as much as the box has turned from its starting yaw: model yaw = kModelYaw
  // - (kBodyBoxYaw - box yaw), here with the box at 0.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(model.y, kModelYaw - (kBodyBoxYaw - 0.0f)), 0.0f, 1e-2f);
}

// Straight above the fighter, a sliver off the fight plane: the look would turn it across the plane,
// where its pushes and lunges would go nowhere. It keeps facing the way it faced.
TEST_F(MovementTest, AnEnemyStraightAboveLeavesTheFacingAsItWas) {
  // A first step with the enemy ahead settles a known facing to compare against.
  opponent().transform()->SetPosition(user().transform()->position() + Vector3{0.0f, 15.0f, 40.0f});
  PhysicsSteps(user(), 1);
  const Vector3 faced = user().BodyBoxForward();
  // The flat offset is tiny but not zero, so a test for exactly zero would miss it and the box
  // would turn to world +x.
  opponent().transform()->SetPosition(user().transform()->position() + Vector3{1e-4f, 15.0f, 0.0f});
  PhysicsSteps(user(), 1);
  ExpectNear(user().BodyBoxForward(), faced);
}

struct CarryCase {
  const char* name;
  bool enemyRushing;
  float apart;
  bool stillCarried;
};

// Being carried means taking the enemy's velocity. The limit is strict: 8.0 apart still carries,
// 8.5 does not.
TEST_F(MovementTest, CarriedAlongUntilTheRushEndsOrTheyPartBeyondEight) {
  const CarryCase cases[] = {
      {"rushingClose", true, 8.0f, true},
      {"rushEnded", false, 2.0f, false},
      {"pushedApart", true, 8.5f, false},
  };
  for (const CarryCase& c : cases) {
    SCOPED_TRACE(c.name);
    Place(user(), {0.0f, 0.0f, 0.0f});
    Place(opponent(), {0.0f, 0.0f, c.apart});
    // Set again for every case, since the step may clear it.
    user().isFollowEnemy = true;
    opponent().isRush = c.enemyRushing;
    opponent().rig->velocity = {0.0f, 0.0f, 45.0f};
    PhysicsSteps(user(), 1);
    // Holds for all three cases: the step that ends the carry still takes the enemy's velocity,
    // and only the flag drops.
    ExpectNear(Velocity(), {0.0f, 0.0f, 45.0f});
    EXPECT_EQ(user().isFollowEnemy, c.stillCarried);
  }
}

struct HeldCase {
  const char* name;
  // Flags given as pointers to members, so that a case can hold several at once or none.
  std::vector<bool Player::*> held;
  Vector3 velocity;
};

// Directions do not add up. They override in the order forward, back, up, down, so forward with up
// gives only up, and up with down gives down.
TEST_F(MovementTest, TheLastHeldDirectionWins) {
  const HeldCase cases[] = {
      {"forward", {&Player::isMoveForward}, {0.0f, 0.0f, kSpeed}},
      {"back", {&Player::isMoveBack}, {0.0f, 0.0f, -kSpeed}},
      {"up", {&Player::isMoveUp}, {0.0f, kSpeed, 0.0f}},
      {"down", {&Player::isMoveDown}, {0.0f, -kSpeed, 0.0f}},
      {"forwardAndUp", {&Player::isMoveForward, &Player::isMoveUp}, {0.0f, kSpeed, 0.0f}},
      {"upAndDown", {&Player::isMoveUp, &Player::isMoveDown}, {0.0f, -kSpeed, 0.0f}},
      {"none", {}, {0.0f, 0.0f, 0.0f}},
  };
  for (const HeldCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from a velocity that no case expects, so "none" proves that the step writes zero and
    // does not just leave the old value.
    user().rig->velocity = {1.0f, 1.0f, 1.0f};
    for (bool Player::*h : c.held) user().*h = true;
    PhysicsSteps(user(), 1);
    ExpectNear(Velocity(), c.velocity);
    // The same fighter serves all the cases, so a flag left set would leak into the next one.
    for (bool Player::*h : c.held) user().*h = false;
  }
}

// Goes through real key events where the test above sets the flags directly. D alone would move
// along +z; W held with it must leave only the upward part.
TEST_F(MovementTest, KeysDAndWHeldTogetherMoveUpOnly) {
  engine::Input::QueueKey(engine::KeyCode::D, true);
  engine::Input::QueueKey(engine::KeyCode::W, true);
  Frames(4);
  ExpectNear(Velocity(), {0.0f, kSpeed, 0.0f});
}

struct StickCase {
  const char* name;
  engine::Vector2 direction;
  Vector3 velocity;
};

// Stick x maps to world z and stick y to world y, and only the direction counts. A push of (0.3,
// 0.3) is normalised to 0.707 on each axis, about 21.2 at speed 30, and a half push is as fast as
// a full one.
const StickCase kSticks[] = {
    {"halfRight", {0.5f, 0.0f}, {0.0f, 0.0f, kSpeed}},
    {"fullRight", {1.0f, 0.0f}, {0.0f, 0.0f, kSpeed}},
    {"slightLeft", {-0.2f, 0.0f}, {0.0f, 0.0f, -kSpeed}},
    {"halfUp", {0.0f, 0.5f}, {0.0f, kSpeed, 0.0f}},
    {"down", {0.0f, -1.0f}, {0.0f, -kSpeed, 0.0f}},
    {"diagonalUpRight", {0.3f, 0.3f}, {0.0f, kSpeed * 0.70710678f, kSpeed * 0.70710678f}},
    {"downLeft", {-0.6f, -0.8f}, {0.0f, -kSpeed * 0.8f, -kSpeed * 0.6f}},
};

class StickTest : public MovementTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(StickTest, MovesAtFullSpeedInTheStickDirection) {
  user().directionMove = GetParam().direction;
  PhysicsSteps(user(), 1);
  ExpectNear(Velocity(), GetParam().velocity);
  // The flag remembers that the stick has steered; the next test shows that it grants one stop
  // when control is lost.
  EXPECT_TRUE(user().onceTimeMove);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Directions, StickTest, ::testing::ValuesIn(kSticks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovementTest, LosingControlAfterStickSteeringStopsOnceThenLeavesTheVelocityAlone) {
  user().directionMove = {1.0f, 0.0f};
  PhysicsSteps(user(), 1);
  user().isStun = true;  // a knock-back owns the velocity now
  PhysicsSteps(user(), 1);
  // The first step without control clears the stick's velocity and the flag together.
  ExpectNear(Velocity(), Vector3::zero());
  EXPECT_FALSE(user().onceTimeMove);
  // With the flag already down, later steps must not zero the velocity again, or a knock-back
  // would be halted at once.
  user().rig->velocity = {0.0f, 0.0f, -80.0f};
  PhysicsSteps(user(), 1);
  ExpectNear(Velocity(), {0.0f, 0.0f, -80.0f});
}

TEST_F(MovementTest, AGuardHoldsTheStickBack) {
  user().isGuarding = true;
  user().directionMove = {1.0f, 0.0f};
  PhysicsSteps(user(), 1);
  ExpectNear(Velocity(), Vector3::zero());
  // The push is ignored outright while guarding: no velocity, and no stop left pending for later.
  EXPECT_FALSE(user().onceTimeMove);
}

TEST_F(MovementTest, AFighterWhoseEnemyDiedKeepsItsLastVelocity) {
  opponent().isDeath = true;
  user().rig->velocity = {0.0f, 3.0f, 4.0f};
  // The stick is pushed on purpose: once the enemy is dead the step neither steers nor stops the
  // fighter.
  user().directionMove = {1.0f, 0.0f};
  PhysicsSteps(user(), 1);
  ExpectNear(Velocity(), {0.0f, 3.0f, 4.0f});
}

}  // namespace
}  // namespace fight_test
