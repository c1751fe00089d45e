// The dash: paid and cooling from the press, the wind-up until the flight pose, the homing flight that
// bends onto the enemy's body and then keeps its velocity, the end by a touch or a hit taken, and the
// chain window after the follow-up.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/math/vector.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "tests/game/fighter/specials_fixture.h"

namespace fight_test {
namespace {

using engine::Vector3;
using game::Player;

class DashTest : public SpecialsTest {
 protected:
  void SetUp() override {
    Begin();
    MakeReady(user());
    MakeReady(opponent());
  }

  // Pressed, wound up, and in flight.
  void StartFlight() {
    user().isPressDashDown = true;
    Frames(1);
    Play(user(), "Attack7_1");
    Frames(1);
    user().SetHandleDash();
    Frames(1);
  }

  Vector3 TowardsOpponentBody() {
    return (opponent().bodyBox->transform()->position() - user().bodyBox->transform()->position())
        .normalized();
  }
};

TEST_F(DashTest, ThePressPaysAndStartsTheCooldownButNothingFliesBeforeTheFlightPose) {
  user().timeDisableDash = 3.0f;
  user().isPressDashDown = true;
  Frames(1);
  EXPECT_EQ(user().energy, 170);
  EXPECT_TRUE(user().isDisableDash);
  EXPECT_LT(user().timeDisableDash, 0.1f) << "the cooldown starts at the press";
  EXPECT_TRUE(Bool(user(), "Dash"));
  // Still winding up: the flight waits for the pose, then for the clip's event.
  user().SetHandleDash();
  Frames(5);
  EXPECT_FALSE(Fx(user(), "MagicFlashRight")->activeSelf());
  EXPECT_FALSE(AttackBox(user())->activeSelf());
  Play(user(), "Attack7_1");
  Frames(2);
  EXPECT_TRUE(Fx(user(), "MagicFlashRight")->activeSelf());
  EXPECT_TRUE(AttackBox(user())->activeSelf());
  EXPECT_FALSE(user().isStunAttack) << "the dash lands a normal hit";
}

struct HomingCase {
  const char* name;
  Vector3 opponentAt;  // far enough that nothing is touched
};

class DashHomingTest : public DashTest, public ::testing::WithParamInterface<HomingCase> {};

TEST_P(DashHomingTest, BendsOntoTheEnemysBodyThenKeepsItsLastVelocity) {
  opponent().GetComponent<engine::Rigidbody>()->SetPosition(GetParam().opponentAt);
  Frames(2);
  StartFlight();
  Seconds(1.1f);
  const Vector3 afterHoming = user().rig->velocity;
  EXPECT_NEAR(afterHoming.magnitude(), user().speedMove * 7.0f, 1.0f);
  EXPECT_LT(Vector3::Angle(afterHoming, TowardsOpponentBody()), 3.0f);
  Seconds(0.5f);
  EXPECT_TRUE(user().isDasing) << "nothing was touched";
  EXPECT_EQ(user().rig->velocity, afterHoming);
}

INSTANTIATE_TEST_SUITE_P(Dash, DashHomingTest,
                         ::testing::Values(HomingCase{"level", {0.0f, 10.0f, 600.0f}},
                                           HomingCase{"above", {0.0f, 250.0f, 600.0f}},
                                           HomingCase{"below", {0.0f, -250.0f, 600.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DashTest, ATouchEndsTheFlightInTheFollowUpAndOpensTheChainWindowLater) {
  StartFlight();
  Frames(3);
  user().isDasing = false;  // what the enemy's body box does on a touch
  Frames(2);
  EXPECT_EQ(user().rig->velocity, Vector3::zero());
  EXPECT_FALSE(Bool(user(), "Dash"));
  EXPECT_TRUE(Bool(user(), "Attack27"));
  EXPECT_FALSE(Fx(user(), "MagicFlashRight")->activeSelf());
  EXPECT_FALSE(user().isPressDash);
  EXPECT_TRUE(user().isForceToDash);
  EXPECT_FALSE(user().isForceToFlash);
  Seconds(0.35f);
  EXPECT_TRUE(user().isForceToFlash);
  EXPECT_TRUE(user().isDash) << "until the fighter is back in idle";
  Play(user(), "Attack27");
  Frames(1);
  Play(user(), "Idle");
  Frames(2);
  EXPECT_FALSE(user().isDash);
  EXPECT_FALSE(user().isForceToDash);
  EXPECT_FALSE(user().isForceToFlash);
  EXPECT_FALSE(Bool(user(), "Attack27")) << "left set, it would end the next dash's flight at once";
}

// A flight with nothing left to touch with, or nothing ahead, is a miss: it ends in the follow-up as a
// touch would, so the fighter is never left flying (or hovering) in its dash for the rest of the round.
TEST_F(DashTest, AFlightThatCanNoLongerTouchAnythingEndsInTheFollowUp) {
  const struct {
    const char* what;
    std::function<void()> during;
  } cases[] = {
      {"its box hidden by a beam", [this] { AttackBox(user())->SetActive(false); }},
      {"flown past the enemy",
       [this] {
         Seconds(1.1f);
         // The enemy turns up behind the dasher once the homing is over.
         const Vector3 behind = user().transform()->position() - user().rig->velocity.normalized() * 20.0f;
         opponent().GetComponent<engine::Rigidbody>()->SetPosition(behind);
       }},
      {"flown its longest",
       [this] {
         opponent().GetComponent<engine::Rigidbody>()->SetPosition({0.0f, 10.0f, 5000.0f});
         Seconds(1.5f);
       }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    StartFlight();
    Frames(3);
    k.during();
    Seconds(0.6f);
    EXPECT_FALSE(user().isDasing);
    EXPECT_FALSE(Fx(user(), "MagicFlashRight")->activeSelf());
    EXPECT_EQ(user().rig->velocity, Vector3::zero());
    EXPECT_TRUE(Bool(user(), "Attack27"));
    Seconds(0.35f);
    Play(user(), "Idle");
    Frames(2);
    EXPECT_FALSE(user().isDash);
  }
}

TEST_F(DashTest, AFreezeAfterTheHomingHoldsTheDashThenItFliesOnAsBefore) {
  opponent().GetComponent<engine::Rigidbody>()->SetPosition({0.0f, 10.0f, 600.0f});
  Frames(2);
  StartFlight();
  Seconds(1.1f);
  const Vector3 velocity = user().rig->velocity;
  user().isStopTime = true;
  Frames(2);
  const Vector3 heldAt = user().transform()->position();
  Seconds(0.5f);
  EXPECT_EQ(user().transform()->position(), heldAt);
  user().isStopTime = false;
  Seconds(0.2f);
  EXPECT_TRUE(user().isDasing);
  EXPECT_EQ(user().rig->velocity, velocity);
  EXPECT_GT(Vector3::Distance(user().transform()->position(), heldAt), velocity.magnitude() * 0.1f);
}

TEST_F(DashTest, AHitTakenInFlightEndsTheDash) {
  StartFlight();
  Frames(3);
  ASSERT_NE(user().rig->velocity, Vector3::zero());
  user().isHandleDamageAttackNormal = true;
  Frames(1);
  EXPECT_FALSE(user().isDash);
  EXPECT_FALSE(user().isDasing);
  EXPECT_FALSE(user().dashCoroutine.IsRunning());
  EXPECT_FALSE(Fx(user(), "MagicFlashRight")->activeSelf());
  EXPECT_FALSE(Bool(user(), "Attack27"));
}

struct LandedCase {
  int energyLeft;
  bool readyAgain;
};

class DashLandedTest : public DashTest, public ::testing::WithParamInterface<LandedCase> {};

// A landed normal hit leaves 0.06 s of cooldown, but the dash still needs its 30 energy.
TEST_P(DashLandedTest, ALandedNormalHitNearlyEndsTheCooldown) {
  StartFlight();
  user().energy = GetParam().energyLeft;
  opponent().isHandleDamageAttackNormal = true;
  user().isDasing = false;
  Seconds(0.15f);
  EXPECT_EQ(user().isDisableDash, !GetParam().readyAgain);
}

INSTANTIATE_TEST_SUITE_P(Dash, DashLandedTest,
                         ::testing::Values(LandedCase{30, true}, LandedCase{29, false}));

}  // namespace
}  // namespace fight_test
