// Solid contacts: push-out from static and kinematic colliders, no bounce, OnCollisionEnter once.
#include "physics_fixture.h"

namespace physics_test {
namespace {

// Sets up small scenes of boxes and balls, runs physics steps, and checks final positions,
// velocities and the shared callback log. Solid overlaps are removed by moving dynamic bodies
// only, and the velocity into the contact is cancelled. Shapes and bodies are added before
// stepping, and only objects given a Recorder appear in the log, so the expected lines depend on
// who was recorded.
constexpr float kTolerance = 1e-4f;

class CollisionTest : public PhysicsTest {
 protected:
  // A static wall whose left face is at x = 2.
  GameObject* Wall() {
    GameObject* wall = Object("Wall", {2.5f, 0, 0});
    Box(wall, {1, 10, 10});
    Record(wall);
    return wall;
  }
};

TEST_F(CollisionTest, BodyRunningIntoAStaticWallStopsAtItsFaceAndKeepsSliding) {
  Wall();
  GameObject* ball = Object("Ball");
  Ball(ball, 0.5f);
  Rigidbody* rb = Body(ball);
  Record(ball);
  rb->velocity = {10, 1, 0};
  // At 0.2 units per step the ball needs about 8 steps to cover the 1.5 to the face; the remaining
  // steps keep it pressed there, which would expose repeated enters.
  Step(30);
  EXPECT_NEAR(ball->transform()->position().x, 1.5f, kTolerance) << "resting against the wall face";
  EXPECT_FLOAT_EQ(rb->velocity.x, 0.0f) << "the part into the wall is cancelled, not reflected";
  EXPECT_FLOAT_EQ(rb->velocity.y, 1.0f) << "the part along the wall is kept";
  // The order of the two lines is part of the check, not only their number.
  EXPECT_EQ(*log, (CallbackLog{"Wall collide Ball", "Ball collide Wall"})) << "one enter while touching";
}

TEST_F(CollisionTest, CollisionEnterNormalPointsFromTheOtherTowardTheReceiver) {
  Recorder* wallLog = Wall()->GetComponent<Recorder>();
  // The right face starts at 1.9 and one step of 15 * 0.02 = 0.3 brings it to 2.2, an overlap of
  // 0.2. That is why the contact point may lie up to 0.2 from the face.
  GameObject* crate = Object("Crate", {1.4f, 0, 0});
  Box(crate);
  Rigidbody* rb = Body(crate);
  Recorder* crateLog = Record(crate);
  rb->velocity = {15, 0, 0};  // reaches into the wall within the first step
  Step();
  ASSERT_EQ(crateLog->collisions.size(), 1u);
  ASSERT_EQ(wallLog->collisions.size(), 1u);
  const Collision& hit = crateLog->collisions[0];
  EXPECT_EQ(hit.gameObject->name, "Wall");
  // The wall has no Rigidbody, so the crate sees null here, while the wall sees the crate's body.
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.contactCount(), 1);
  EXPECT_NEAR(hit.GetContact(0).normal.x, -1.0f, kTolerance);
  EXPECT_NEAR(hit.GetContact(0).point.x, 2.0f, 0.2f) << "inside the overlap, at the wall face";
  EXPECT_LT(hit.GetContact(0).separation, 0.0f);
  // The speed before the contact was resolved; the crate's own velocity has lost this part by the
  // time the step is over.
  EXPECT_FLOAT_EQ(hit.relativeVelocity.x, 15.0f);
  const Collision& seenByWall = wallLog->collisions[0];
  EXPECT_EQ(seenByWall.rigidbody, rb);
  EXPECT_NEAR(seenByWall.GetContact(0).normal.x, 1.0f, kTolerance);
  EXPECT_NEAR(crate->transform()->position().x, 1.5f, kTolerance);
}

TEST_F(CollisionTest, BoxRestsOnTheFloorUnderGravityWithOneEnter) {
  // Half of the height 1 above the centre at -0.5 puts the top face at y = 0, so a unit crate
  // rests with its centre at 0.5.
  GameObject* floor = Object("Floor", {0, -0.5f, 0});
  Box(floor, {20, 1, 20});
  GameObject* crate = Object("Crate", {0, 2, 0});
  Box(crate);
  Rigidbody* rb = Body(crate, false, /*gravity=*/true);
  Record(crate);
  // The fall of 1.5 units takes about 28 steps, and the crate then rests for more than 100. Each
  // of those adds 9.81 * 0.02 = 0.196 of downward speed that the contact has to take away again.
  Step(150);
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.01f);
  EXPECT_NEAR(rb->velocity.y, 0.0f, 0.2f) << "at most one step of gravity";
  // The floor carries no Recorder, hence one line and not two.
  EXPECT_EQ(*log, (CallbackLog{"Crate collide Floor"}));
}

TEST_F(CollisionTest, KinematicBodyPushesADynamicOneAndIsNotPushed) {
  GameObject* pusher = Object("Pusher");
  Box(pusher);
  Body(pusher, /*kinematic=*/true);
  GameObject* crate = Object("Crate", {1.5f, 0, 0});
  Box(crate);
  Body(crate);
  for (float x : {0.2f, 0.4f, 0.6f, 0.8f}) {
    pusher->GetComponent<Rigidbody>()->MovePosition({x, 0, 0});
    Step();
    EXPECT_FLOAT_EQ(pusher->transform()->position().x, x);
    // Two unit boxes touch when their centres are 1 apart. The first two moves do not reach the
    // crate at 1.5; at 0.6 it has to give way to at least 1.6.
    EXPECT_GE(crate->transform()->position().x, x + 1.0f - kTolerance);
  }
}

TEST_F(CollisionTest, TwoDynamicBodiesMeetInelasticallyAndSeparate) {
  GameObject* left = Object("Left", {-1, 0, 0});
  Box(left);
  Rigidbody* l = Body(left);
  l->mass = 3;
  l->velocity = {4, 0, 0};
  GameObject* right = Object("Right", {1, 0, 0});
  Box(right);
  Rigidbody* r = Body(right);
  r->velocity = {-4, 0, 0};
  // The gap of 1 closes at 8 units per second, so they meet after about 7 steps and stay in
  // contact for the rest.
  Step(20);
  EXPECT_NEAR(l->velocity.x, r->velocity.x, kTolerance) << "no bounce";
  // 3 * 4 - 1 * 4 = 8 is shared by a total mass of 4, so both should end near 2. Together with the
  // equal velocities above this fixes the result.
  EXPECT_NEAR(3 * l->velocity.x + r->velocity.x, 3 * 4.0f - 4.0f, 1e-3f) << "momentum kept";
  EXPECT_GE(right->transform()->position().x - left->transform()->position().x, 1.0f - kTolerance);
}

TEST_F(CollisionTest, StaticAndKinematicSolidsNeverReport) {
  Wall();
  // Spans 1.5 to 2.5 and so overlaps the wall by 0.5 from the start, without being moved out or
  // logged.
  GameObject* ghost = Object("Ghost", {2, 0, 0});
  Box(ghost);
  Body(ghost, /*kinematic=*/true);
  Record(ghost);
  Step(3);
  EXPECT_EQ(*log, CallbackLog{});
  EXPECT_FLOAT_EQ(ghost->transform()->position().x, 2.0f);
}

TEST_F(CollisionTest, FrozenAxisIsNotPushed) {
  Wall();
  // The overlap is 0.3 and the way out is along x, the frozen axis, so the crate has to stay
  // inside the wall.
  GameObject* crate = Object("Crate", {1.8f, 0, 0});
  Box(crate);
  Body(crate)->constraints = engine::RigidbodyConstraints::FreezePositionX;
  Step();
  EXPECT_FLOAT_EQ(crate->transform()->position().x, 1.8f);
}

TEST_F(CollisionTest, IgnoredSolidPairPassesThrough) {
  GameObject* wall = Wall();
  GameObject* ball = Object("Ball");
  // Set before the first step, so the pair never produces a contact. Ball returns the collider
  // that the call needs.
  engine::Physics::IgnoreCollision(Ball(ball), wall->GetComponent<BoxCollider>());
  Body(ball)->velocity = {10, 0, 0};
  Step(50);
  // 50 steps of 0.2 carry the ball to about 10, well past the wall's far face at 3.
  EXPECT_GT(ball->transform()->position().x, 5.0f);
  EXPECT_EQ(*log, CallbackLog{});
}

}  // namespace
}  // namespace physics_test
