// The grab: a touch in its window breaks a guard and lands as a normal hit (as a skill hit on an open
// fighter), starts the hold with its camera zoom, and ignores further grab presses; the zoom neither
// freezes the opponent nor darkens the arena, and it ends with the hold.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "tests/game/fighter/specials_fixture.h"

namespace fight_test {
namespace {

using engine::Vector3;
using game::Player;

class GrabTest : public SpecialsTest {
 protected:
  void SetUp() override {
    Begin();
    MakeReady(user());
    MakeReady(opponent());
    // Attack 100 and magic 60 against a 25 % reduction: a normal hit costs 75 (37 halved by a hold), a
    // blocked one 25, a skill hit 22.
    user().damage = 100;
    user().magic = 60;
    opponent().damageReductionRate = 25.0f;
    opponent().maxHP = 1000;
    opponent().UpdateHP(1000);
  }

  void Guarding(Player& p) {
    p.isPressGuardDown = true;
    p.isGuarding = true;
    p.animator->SetBool("Guard", true);
    Play(p, "Guard");
  }

  // The grab clip's window is open and its attack box reaches the opponent's body.
  void LandGrab() {
    user().SetHandleGrab(0);
    AttackBox(user())->SetActive(true);
    BodyBoxOf(opponent()).OnTriggerEnter(*AttackBox(user())->GetComponent<engine::Collider>());
    Frames(1);
  }

  bool FramesUser() { return camera().targetCinematatic.get() == camera().AnchorOf(user()); }
};

TEST_F(GrabTest, ALandedGrabBreaksTheGuardAndCostsAnUnblockedHit) {
  const struct {
    const char* what;
    bool guarding;
    int cost;
  } cases[] = {
      // The hold starts as the grab lands, so its first blow is already halved.
      {"guarding: a normal hit of the hold, not the blocked 25", true, 37},
      {"open: a skill hit", false, 22},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    if (k.guarding) Guarding(opponent());
    LandGrab();
    EXPECT_EQ(opponent().hp, 1000 - k.cost);
    EXPECT_FALSE(opponent().isGuarding);
    EXPECT_FALSE(Bool(opponent(), "Guard"));
    EXPECT_FALSE(opponent().isPressGuardDown) << "the guard press is released";
    EXPECT_FALSE(user().isGrab) << "the attempt is spent";
    EXPECT_TRUE(user().isGrabing);
    EXPECT_TRUE(Bool(user(), "IsGrabSuccess"));
    EXPECT_TRUE(camera().isCinematic);
    EXPECT_TRUE(FramesUser());
  }
}

TEST_F(GrabTest, TheSuccessCueLastsAMomentTheHoldUntilIdle) {
  LandGrab();
  Seconds(0.25f);
  EXPECT_TRUE(Bool(user(), "IsGrabSuccess"));
  Seconds(0.1f);
  EXPECT_FALSE(Bool(user(), "IsGrabSuccess"));
  EXPECT_TRUE(user().isGrabing) << "the blows still land halved";
  user().EndZoomCameraForGrab();  // the grab-success clip's event
  EXPECT_FALSE(camera().isCinematic);
  Play(user(), "Idle");
  user().SetIsReadyAttackForIdle();
  EXPECT_FALSE(user().isGrabing);
}

TEST_F(GrabTest, ASecondGrabPressWhileHoldingIsIgnored) {
  LandGrab();
  user().animator->SetBool("Grab", false);
  user().isPressGrabDown = true;
  Frames(1);
  EXPECT_FALSE(Bool(user(), "Grab"));
  EXPECT_FALSE(user().isPressGrabDown) << "dropped, not kept for later";
  EXPECT_TRUE(user().isGrabing);
}

// The grab zoom against the power-up's cinematic, which freezes the opponent.
TEST_F(GrabTest, TheOpponentKeepsMovingDuringTheGrabZoom) {
  const struct {
    const char* what;
    bool grab;
    bool opponentMoves;
  } cases[] = {{"grab zoom", true, true}, {"power-up cinematic", false, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    if (k.grab) {
      user().Grab();  // what the opponent's body box calls on a landed grab
    } else {
      user().isPressPowerUpDown = true;
    }
    Frames(2);
    ASSERT_TRUE(camera().isCinematic);
    ASSERT_TRUE(FramesUser());
    EXPECT_EQ(gm().mapMaterial->GetColor("_EmissionColor") == kMapDefaultColor, k.grab) << "arena darkened";
    EXPECT_EQ(opponent().isStopTime, !k.opponentMoves);
    const Vector3 before = opponent().transform()->position();
    opponent().directionMove = {1.0f, 0.0f};
    Seconds(0.2f);
    EXPECT_EQ(Vector3::Distance(opponent().transform()->position(), before) > 1.0f, k.opponentMoves);
  }
}

TEST_F(GrabTest, AHitTakenDuringTheHoldEndsItAndItsZoom) {
  LandGrab();
  Frames(2);
  user().isHandleDamageAttackNormal = true;
  Frames(1);
  EXPECT_FALSE(user().isGrabing);
  EXPECT_FALSE(Bool(user(), "IsGrabSuccess"));
  EXPECT_FALSE(camera().isCinematic);
}

// The grabber's own hit window of an earlier blow (half a second) is no hit taken during the hold.
TEST_F(GrabTest, AGrabLandingSoonAfterTheGrabberWasHitKeepsItsHold) {
  user().isHandleDamageAttackNormal = true;
  Frames(1);
  Seconds(0.2f);
  ASSERT_TRUE(user().isDamageNormal);
  LandGrab();
  Seconds(0.2f);
  EXPECT_TRUE(user().isGrabing);
  EXPECT_TRUE(Bool(user(), "IsGrabSuccess"));
  EXPECT_TRUE(camera().isCinematic);
}

TEST_F(GrabTest, AHitTakenWhileReachingOutCancelsTheGrab) {
  user().SetHandleGrab(0);
  user().isHandleDamageAttackNormal = true;
  Frames(1);
  EXPECT_FALSE(user().isGrab);
  // Its box comes too late now: a plain hit, no hold.
  AttackBox(user())->SetActive(true);
  BodyBoxOf(opponent()).OnTriggerEnter(*AttackBox(user())->GetComponent<engine::Collider>());
  EXPECT_FALSE(user().isGrabing);
  EXPECT_TRUE(opponent().isHandleDamageAttackNormal);
}

// Only the grab's own shot ends: the end-of-zoom event of a grab that did not land leaves the
// opponent's cinematic alone.
TEST_F(GrabTest, TheEndOfTheGrabZoomLeavesTheOpponentsCinematic) {
  opponent().isSkilling = true;
  opponent().ZoomCameraForCinematic(20.0f);
  user().EndZoomCameraForGrab();
  EXPECT_TRUE(camera().isCinematic);
  EXPECT_EQ(camera().targetCinematatic.get(), camera().AnchorOf(opponent()));
}

}  // namespace
}  // namespace fight_test
