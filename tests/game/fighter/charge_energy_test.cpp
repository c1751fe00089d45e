// The energy charge: a held press from idle takes the stance, the stance's event starts the gain and the
// aura, the gain stops at the maximum, and only a release made while charging ends it, 0.25 s later.
#include <gtest/gtest.h>

#include "tests/game/fighter/specials_fixture.h"

namespace fight_test {
namespace {

using game::Player;

class ChargeTest : public SpecialsTest {
 protected:
  void SetUp() override {
    Begin();
    MakeReady(user());
  }

  // Pressed and held from idle until the stance raises its event.
  void Charge() {
    user().isPressChargeDown = true;
    Frames(2);
    Play(user(), "Charge");
    user().SetHandleCharging();
    Frames(1);
  }
};

TEST_F(ChargeTest, AHeldPressTakesTheStanceAndTheEventStartsTheAura) {
  user().isPressChargeDown = true;
  Frames(2);
  EXPECT_TRUE(Bool(user(), "Charge"));
  EXPECT_FALSE(user().isCanControlMove);
  EXPECT_FALSE(Fx(user(), "EnergyEffectRight")->activeSelf()) << "no aura before the stance is reached";
  Play(user(), "Charge");
  user().SetHandleCharging();
  Frames(1);
  EXPECT_TRUE(Fx(user(), "EnergyEffectRight")->activeSelf());
}

struct GainCase {
  int energy;
  int maxEnergy;
  int expected;
};

class ChargeGainTest : public ChargeTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(ChargeGainTest, GainsThreeEveryOtherStepUpToTheMaximum) {
  user().energy = GetParam().energy;
  user().maxEnergy = user().maxEnergyDefault = GetParam().maxEnergy;
  Charge();
  Seconds(1.0f);
  EXPECT_EQ(user().energy, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Charge, ChargeGainTest,
                         ::testing::Values(GainCase{118, 120, 120}, GainCase{119, 120, 120},
                                           GainCase{120, 120, 120},
                                           GainCase{0, 120, 75}));  // 3 per 0.04 s: 25 ticks in a second

TEST_F(ChargeTest, AReleaseAfterTheStanceEndsTheCharge) {
  Charge();
  user().isPressChargeUp = true;
  Frames(1);
  EXPECT_TRUE(user().isCharging) << "the stance is held a moment after the release";
  Seconds(0.3f);
  EXPECT_FALSE(user().isCharging);
  EXPECT_FALSE(Bool(user(), "Charge"));
  EXPECT_FALSE(Fx(user(), "EnergyEffectRight")->activeSelf());
  EXPECT_TRUE(user().isCanControlMove);
  const int energy = user().energy;
  Seconds(0.2f);
  EXPECT_EQ(user().energy, energy) << "no more gain";
}

// A tap shorter than the way into the stance (a frame or two on a key, a quick touch) charges a moment
// and gives the fighter back; it never leaves it charging until a second tap.
TEST_F(ChargeTest, AReleaseBeforeTheStanceIsReachedEndsTheChargeOnceReached) {
  for (const int heldFrames : {0, 1, 3}) {
    SCOPED_TRACE(heldFrames);
    SetUp();
    user().energy = 10;
    user().isPressChargeDown = true;
    if (heldFrames > 0) Frames(heldFrames);
    user().isPressChargeUp = true;
    Frames(1);
    Play(user(), "Charge");
    user().SetHandleCharging();
    Frames(1);
    EXPECT_TRUE(user().isCharging) << "the stance is reached";
    Seconds(0.3f);
    EXPECT_FALSE(user().isCharging);
    EXPECT_FALSE(Bool(user(), "Charge"));
    EXPECT_FALSE(Fx(user(), "EnergyEffectRight")->activeSelf());
    EXPECT_TRUE(user().isCanControlMove);
  }
}

TEST_F(ChargeTest, AHitTakenEndsTheChargeAtOnce) {
  Charge();
  user().isHandleDamageAttackNormal = true;
  Frames(1);
  EXPECT_FALSE(user().isCharging);
  EXPECT_FALSE(Bool(user(), "Charge"));
  EXPECT_FALSE(Fx(user(), "EnergyEffectRight")->activeSelf());
}

}  // namespace
}  // namespace fight_test
