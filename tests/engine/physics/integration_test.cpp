// Rigid-body integration: velocity, gravity, force modes, drag, spin and constraints, at the usual step
// length and at the slow-motion one.
#include "physics_fixture.h"

#include <cmath>

#include "engine/core/math/mathf.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::RigidbodyConstraints;

// Moves bodies without colliders and compares them with closed formulas, once at a step of 0.02 s
// and once at 0.004 s. SetUp writes the step length to the global Time before each parameterised
// test, and the expected values are computed from the same dt, so a missing or doubled factor of
// dt shows up. Forces and kinematic moves are only stored when called and take effect in the next
// Step. The last two tests use the plain fixture and the default step.
class IntegrationTest : public PhysicsTest, public ::testing::WithParamInterface<float> {
 protected:
  void SetUp() override { engine::Time::SetFixedDeltaTime(dt); }
  // Adds no collider, so several bodies can share one place in a test without touching.
  Rigidbody* FreeBody(Vector3 at = {}) { return Body(Object("Body", at)); }

  const float dt = GetParam();
};

// Turns the step length into a readable test suffix; the raw number with its dot would not be a
// valid test name.
INSTANTIATE_TEST_SUITE_P(StepLengths, IntegrationTest, ::testing::Values(0.02f, 0.004f),
                         [](const auto& info) { return info.param > 0.01f ? "Normal" : "SlowMotion"; });

TEST_P(IntegrationTest, VelocityMovesTheBodyEveryStep) {
  Rigidbody* rb = FreeBody({1, 2, 3});
  rb->velocity = {3, -2, 1};
  Step(10);
  // At 0.02 s the ten steps last 0.2 s, giving (1.6, 1.6, 3.2).
  Vector3 expected = Vector3{1, 2, 3} + Vector3{3, -2, 1} * (10 * dt);
  EXPECT_NEAR(rb->position().x, expected.x, 1e-4f);
  EXPECT_NEAR(rb->position().y, expected.y, 1e-4f);
  EXPECT_NEAR(rb->position().z, expected.z, 1e-4f);
}

TEST_P(IntegrationTest, GravityAcceleratesAFallingBody) {
  Rigidbody* rb = FreeBody();
  rb->useGravity = true;
  const int n = 25;
  Step(n);
  // Velocity first, then position: the fall after n steps is g·dt²·n(n+1)/2.
  EXPECT_NEAR(rb->velocity.y, -9.81f * n * dt, 1e-4f);
  // For dt = 0.02 and n = 25 this is a fall of about 1.275, against 1.226 from the continuous
  // formula. The tolerance is tight enough to notice a swapped update order.
  EXPECT_NEAR(rb->position().y, -9.81f * dt * dt * n * (n + 1) / 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(rb->velocity.x, 0.0f);
}

TEST_P(IntegrationTest, GravityFollowsTheWorldSetting) {
  Rigidbody* rb = FreeBody();
  rb->useGravity = true;
  engine::Physics::SetGravity({0, 0, 2});
  Step();
  EXPECT_FLOAT_EQ(rb->velocity.z, 2 * dt);
  // The new gravity replaces the default one; no downward pull is left over.
  EXPECT_FLOAT_EQ(rb->velocity.y, 0.0f);
}

TEST_P(IntegrationTest, ForceModesScaleByMassAndStepAsNamed) {
  struct Case {
    ForceMode mode;
    float expectedVelocity;  // from a push of 4 on a mass of 2
  } cases[] = {
      {ForceMode::Force, 4.0f / 2.0f * dt},
      {ForceMode::Acceleration, 4.0f * dt},
      {ForceMode::Impulse, 4.0f / 2.0f},
      {ForceMode::VelocityChange, 4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // A new body per mode, so no velocity is carried over from the row before.
    Rigidbody* rb = FreeBody();
    rb->mass = 2;
    rb->AddForce({4, 0, 0}, c.mode);
    EXPECT_FLOAT_EQ(rb->velocity.x, 0.0f) << "applied at the next step";
    Step();
    EXPECT_FLOAT_EQ(rb->velocity.x, c.expectedVelocity);
    Step();
    EXPECT_FLOAT_EQ(rb->velocity.x, c.expectedVelocity) << "a force lasts one step";
  }
}

TEST_P(IntegrationTest, DragSlowsTheBodyEachStep) {
  Rigidbody* rb = FreeBody();
  rb->drag = 5;
  rb->velocity = {10, 0, 0};
  Step();
  // Dividing by 1 + drag * dt gives 9.09 at 0.02 s. Unlike multiplying by 1 - drag * dt, it cannot
  // reverse the direction, however large the drag.
  EXPECT_FLOAT_EQ(rb->velocity.x, 10.0f / (1.0f + 5 * dt));
}

TEST_P(IntegrationTest, AngularVelocityTurnsTheBodyAboutItsAxis) {
  Rigidbody* rb = FreeBody();
  // Angular drag would slow the spin from step to step, and the expected angle assumes a constant
  // rate.
  rb->angularDrag = 0;
  rb->angularVelocity = {0, 2, 0};
  const int n = 20;
  Step(n);
  // Angular velocity is in radians per second and AngleAxis takes degrees: 2 * 20 * 0.02 = 0.8
  // rad, about 45.8 degrees.
  Quaternion expected = Quaternion::AngleAxis(2.0f * n * dt * engine::Mathf::Rad2Deg, Vector3::up());
  EXPECT_LT(Quaternion::Angle(rb->rotation(), expected), 0.01f);
}

TEST_P(IntegrationTest, TorqueSpinsThroughTheInertia) {
  Rigidbody* rb = FreeBody();
  rb->angularDrag = 0;
  rb->inertiaTensor = {1, 3, 1};
  rb->AddTorque({0, 6, 0}, ForceMode::Impulse);
  Step();
  // An impulse of 6 about y divided by the inertia of 3 on that axis; the step length plays no
  // part.
  EXPECT_FLOAT_EQ(rb->angularVelocity.y, 2.0f);
  // VelocityChange skips the inertia, so the spin would reach 32 without the limit.
  rb->AddTorque({0, 30, 0}, ForceMode::VelocityChange);
  Step();
  EXPECT_FLOAT_EQ(rb->angularVelocity.y, rb->maxAngularVelocity) << "spin is capped";
}

TEST_P(IntegrationTest, ConstraintsHoldFrozenAxes) {
  struct Case {
    const char* name;
    RigidbodyConstraints constraints;
    Vector3 frozenMotion;  // 1 where the position may not change
    Vector3 frozenSpin;    // 1 where the angular velocity must read zero
  } cases[] = {
      {"position y", RigidbodyConstraints::FreezePositionY, {0, 1, 0}, {0, 0, 0}},
      {"position x and z",
       RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ,
       {1, 0, 1},
       {0, 0, 0}},
      {"rotation y", RigidbodyConstraints::FreezeRotationY, {0, 0, 0}, {0, 1, 0}},
      {"all", RigidbodyConstraints::FreezeAll, {1, 1, 1}, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody* rb = FreeBody({1, 1, 1});
    rb->useGravity = true;
    rb->constraints = c.constraints;
    rb->velocity = {1, 1, 1};
    rb->angularVelocity = {1, 1, 1};
    // Gives the frozen axes more to resist than a start velocity: the y axis gets gravity and a
    // strong push as well, and neither may leak through.
    rb->AddForce({0, 50, 0}, ForceMode::Impulse);
    Step(5);
    for (int axis = 0; axis < 3; ++axis) {
      SCOPED_TRACE(axis);
      if (c.frozenMotion[axis] > 0) {
        // Compared with the start value 1, which is the same on all three axes so that one number
        // serves each of them.
        EXPECT_FLOAT_EQ(rb->position()[axis], 1.0f);
        EXPECT_FLOAT_EQ(rb->velocity[axis], 0.0f);
      } else {
        EXPECT_NE(rb->position()[axis], 1.0f);
      }
      if (c.frozenSpin[axis] > 0) {
        EXPECT_FLOAT_EQ(rb->angularVelocity[axis], 0.0f);
      } else {
        // Only the sign is checked, because angular drag may have reduced the spin.
        EXPECT_GT(rb->angularVelocity[axis], 0.0f);
      }
    }
    // True only if all three rotation axes are frozen. The row that freezes y alone still turns
    // about x and z, so its rotation does not stay at identity.
    if (HasConstraints(c.constraints, RigidbodyConstraints::FreezeRotation)) {
      EXPECT_EQ(rb->rotation(), Quaternion::identity());
    }
  }
}

TEST_P(IntegrationTest, KinematicBodyMovesOnlyWhenMoved) {
  Rigidbody* rb = FreeBody();
  rb->isKinematic = true;
  rb->useGravity = true;
  rb->velocity = {5, 0, 0};
  rb->AddForce({0, 100, 0}, ForceMode::VelocityChange);
  Step(3);
  // Neither the velocity, gravity nor the push may move a kinematic body. Exact equality is used
  // because nothing should have been added at all.
  EXPECT_EQ(rb->position(), Vector3::zero());
  rb->MovePosition({2, 0, 0});
  EXPECT_EQ(rb->position(), Vector3::zero()) << "moved at the next step";
  Step();
  // The earlier velocity and push must not be mixed into the requested position either.
  EXPECT_EQ(rb->position(), (Vector3{2, 0, 0}));
}

TEST_P(IntegrationTest, PreviousPoseIsTheStartOfTheLastStep) {
  Rigidbody* rb = FreeBody();
  rb->velocity = {1, 0, 0};
  Step(4);
  EXPECT_NEAR(rb->previousPosition().x, 3 * dt, 1e-5f);
  // Halfway between the start of the last step at 3 dt and its end at 4 dt.
  EXPECT_NEAR(rb->InterpolatedPosition(0.5f).x, 3.5f * dt, 1e-5f);
  rb->SetPosition({9, 0, 0});
  // SetPosition has to overwrite the previous pose too; otherwise the halfway point would lie
  // between the old place and 9.
  EXPECT_EQ(rb->InterpolatedPosition(0.5f), (Vector3{9, 0, 0})) << "no smear across a teleport";
}

TEST_F(PhysicsTest, EachStepUsesTheStepLengthOfThatMoment) {
  Rigidbody* rb = Body(Object("Body"));
  rb->velocity = {1, 0, 0};
  Step();
  engine::Time::SetFixedDeltaTime(0.004f);
  Step();
  // 0.02 from the first step and 0.004 from the second. A step length remembered from the start
  // would give 0.04.
  EXPECT_NEAR(rb->position().x, 0.024f, 1e-6f);
}

TEST_F(PhysicsTest, BodyUnderAParentMovesInWorldSpace) {
  GameObject* holder = Object("Holder", {10, 0, 0});
  // Scale and turn are there to expose a mix-up of spaces: a velocity taken as local would carry
  // the body 2 units along x instead of 1 along z.
  holder->transform()->SetLocalScale({2, 2, 2});
  holder->transform()->SetLocalEulerAngles({0, 90, 0});
  // The position passed in is in world space, so the body starts exactly at the holder.
  Rigidbody* rb = Body(Object("Shell", {10, 0, 0}, holder->transform()));
  rb->velocity = {0, 0, 5};
  Step(10);
  EXPECT_NEAR(rb->position().x, 10.0f, 1e-4f);
  EXPECT_NEAR(rb->position().z, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace physics_test
