// The flash: it waits for idle, darkens the arena, hides the fighter, reappears on the enemy's teleport
// marker and strikes with the next of its three follow-ups; and the chains between dash and flash.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "tests/game/fighter/specials_fixture.h"

namespace fight_test {
namespace {

using game::Player;

constexpr const char* kStrikes[] = {"Attack27", "Attack26", "Attack30"};

int FlashCopiesOn(Player& p) {
  int n = 0;
  for (engine::Transform* child : p.transform()->children())
    n += child->gameObject()->name == "Flash" ? 1 : 0;
  return n;
}

class FlashTest : public SpecialsTest {
 protected:
  void SetUp() override {
    Begin();
    MakeReady(user());
    MakeReady(opponent());
  }

  // One whole flash: pressed, teleported, struck, and back in idle. Returns the strike it played.
  std::string FlashOnce() {
    user().isDisableFlash = false;
    user().isPressFlashDown = true;
    Frames(1);
    Seconds(0.5f);
    std::string played;
    for (const char* s : kStrikes)
      if (Bool(user(), s)) played += s;
    Play(user(), played.empty() ? "Idle" : played.c_str());
    Seconds(0.35f);
    Play(user(), "Idle");
    Frames(2);
    return played;
  }

  // A dash (flown to its end) or a flash, then time up to just inside the chain window its strike opens.
  void OpenChainWindowWith(bool Player::*press) {
    user().*press = true;
    Frames(1);
    if (press == &Player::isPressDashDown) {
      Play(user(), "Attack7_1");
      Frames(1);
      user().SetHandleDash();
      Frames(2);
      user().isDasing = false;
    }
    Seconds(0.6f);
  }
};

TEST_F(FlashTest, TeleportsOntoTheEnemysMarkerHiddenInBetween) {
  user().isPressFlashDown = true;
  Frames(1);
  EXPECT_EQ(user().energy, 170);
  EXPECT_TRUE(user().isDisableFlash);
  EXPECT_TRUE(Bool(user(), "Teleport"));
  EXPECT_EQ(gm().mapMaterial->GetColor("_EmissionColor"), engine::Color::black());
  EXPECT_EQ(FlashCopiesOn(user()), 1);
  Seconds(0.25f);
  EXPECT_FALSE(user().skinGO->activeSelf());
  Seconds(0.1f);
  // The marker sits 5 behind the enemy's body box, so the fighter comes out on the enemy's far side
  // (the enemy then turns round to face it).
  const engine::Vector3 me = user().transform()->position();
  const engine::Vector3 enemy = opponent().transform()->position();
  EXPECT_NEAR(engine::Vector3::Distance(me, enemy), 5.0f, 0.5f);
  EXPECT_GT(me.z, enemy.z) << "it started on the near side, at lower z";
  EXPECT_EQ(FlashCopiesOn(user()), 2);
  Seconds(0.1f);
  EXPECT_TRUE(user().skinGO->activeSelf());
  EXPECT_EQ(gm().mapMaterial->GetColor("_EmissionColor"), kMapDefaultColor);
  EXPECT_FALSE(Bool(user(), "Teleport")) << "left set, the teleport would play again from idle";
  EXPECT_TRUE(user().isForceToDash && user().isForceToFlash) << "the strike opens the chain window";
}

TEST_F(FlashTest, WaitsForIdleBeforeItVanishes) {
  Play(user(), "Damage1");
  user().isPressFlashDown = true;
  Seconds(0.5f);
  EXPECT_FALSE(Bool(user(), "Teleport"));
  EXPECT_TRUE(user().skinGO->activeSelf());
  Play(user(), "Idle");
  Frames(2);
  EXPECT_TRUE(Bool(user(), "Teleport"));
}

TEST_F(FlashTest, FourFlashesCycleThroughTheThreeFollowUps) {
  const char* expected[] = {"Attack27", "Attack26", "Attack30", "Attack27"};
  for (const char* strike : expected) {
    EXPECT_EQ(FlashOnce(), strike);
    EXPECT_FALSE(user().isFlash);
    EXPECT_TRUE(user().isCanControlMove);
  }
}

struct ChainCase {
  const char* name;
  bool Player::*firstPress;
  bool Player::*secondPress;
  bool Player::*gate;  // the second move's disable flag
  bool gateSet;
  bool chains;
};

class FlashChainTest : public FlashTest, public ::testing::WithParamInterface<ChainCase> {};

// Straight after the first move's strike, inside the chain window, the second still needs to be open.
TEST_P(FlashChainTest, TheSecondMoveOfAChainStillNeedsToBeOpen) {
  const ChainCase& c = GetParam();
  OpenChainWindowWith(c.firstPress);
  ASSERT_TRUE(user().isForceToDash && user().isForceToFlash);
  user().*c.gate = c.gateSet;
  const int before = user().energy;
  user().*c.secondPress = true;
  Frames(1);
  EXPECT_EQ(user().energy < before || user().isPressDash || user().isPressFlash, c.chains);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, FlashChainTest,
    ::testing::Values(ChainCase{"FlashAfterDashArmed", &Player::isPressDashDown, &Player::isPressFlashDown,
                                &Player::isDisableFlash, false, true},
                      ChainCase{"FlashAfterDashDisarmed", &Player::isPressDashDown, &Player::isPressFlashDown,
                                &Player::isDisableFlash, true, false},
                      ChainCase{"DashAfterFlashCooled", &Player::isPressFlashDown, &Player::isPressDashDown,
                                &Player::isDisableDash, false, true},
                      ChainCase{"DashAfterFlashCooling", &Player::isPressFlashDown, &Player::isPressDashDown,
                                &Player::isDisableDash, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The same move chained onto itself waits for the first to end; a hit taken meanwhile drops it.
struct QueuedCase {
  const char* name;
  bool Player::*press;
  bool Player::*gate;
  bool Player::*running;
};

class QueuedChainTest : public FlashTest, public ::testing::WithParamInterface<QueuedCase> {};

TEST_P(QueuedChainTest, AHitTakenWhileTheChainedMoveWaitsDropsIt) {
  const QueuedCase& c = GetParam();
  OpenChainWindowWith(c.press);
  ASSERT_TRUE(user().isForceToDash && user().isForceToFlash);
  user().*c.gate = false;
  user().*c.press = true;
  Frames(1);
  ASSERT_TRUE(user().isPressDash || user().isPressFlash) << "the second move waits for the first";
  const int before = user().energy;

  user().isHandleDamageAttackNormal = true;
  Frames(1);
  Play(user(), "Idle");
  Seconds(0.5f);
  EXPECT_EQ(user().energy, before) << "the dropped move is not paid for";
  EXPECT_FALSE(user().*c.running);
}

INSTANTIATE_TEST_SUITE_P(SameMove, QueuedChainTest,
                         ::testing::Values(QueuedCase{"DashOnDash", &Player::isPressDashDown,
                                                      &Player::isDisableDash, &Player::isDash},
                                           QueuedCase{"FlashOnFlash", &Player::isPressFlashDown,
                                                      &Player::isDisableFlash, &Player::isFlash}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fight_test
