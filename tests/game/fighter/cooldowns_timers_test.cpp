// The other physics-step timers: the charge tick, the power-up window, the hit states and the pacing
// of the ultimate beam's hits.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "game/cameras/camera_follow.h"
#include "tests/game/fighter/control_fixture.h"

namespace fight_test {
namespace {

using game::Player;

// Runs the user's physics step for measured spans and checks the state just before and just after
// each limit. The base fixture makes the user ready first, so that cooldowns do not get in the
// way. The beam tests build the state of a running ultimate by hand and let the steps pace its
// hits. Each hit arrives as a reaction flag on the opponent, which stays up until the test takes
// it, because only the user is stepped.
class TimerTest : public ControlTest {
 protected:
  void SetUp() override {
    Begin();
    MakeReady(user());
  }
};

TEST_F(TimerTest, ChargingAddsThreeEnergyEveryOtherDefaultStep) {
  user().isCharging = true;
  user().energy = 100;
  PhysicsSteps(user(), 1);
  EXPECT_EQ(user().energy, 100) << "a float 0.02 step falls just short of the tick";
  PhysicsSteps(user(), 1);
  EXPECT_EQ(user().energy, 103);
  // 0.4 s is 20 steps, a tick on every other one: 10 ticks of 3 take 103 to 133.
  PhysicsSeconds(user(), 0.4f);
  EXPECT_EQ(user().energy, 133);
  EXPECT_EQ(PanelText(0, Widget::EnergyText), "133/200");
}

TEST_F(TimerTest, ChargingStopsAtTheCap) {
  user().isCharging = true;
  user().energy = 199;
  // A tick of 3 would make 202, so the cap has to cut it to 200.
  PhysicsSeconds(user(), 0.2f);
  EXPECT_EQ(user().energy, 200);
}

TEST_F(TimerTest, APowerUpWindowRaisesTheCapForTwentySecondsThenCutsBack) {
  // The end of the window switches off the fighter's child of this name, so the test has to supply
  // one.
  engine::GameObject* aura = engine::CreateGameObject("PowerUp", user().transform());
  user().maxEnergyPowerUp = 250;
  user().isDisablePowerUp = true;
  // A value other than 0 shows that the timer is held where it was, not reset.
  user().timeDisablePowerUp = 3.0f;
  user().isActivePowerUp = user().isPowerUp = true;
  PhysicsSteps(user(), 1);
  EXPECT_EQ(user().maxEnergy, 250);
  user().energy = 240;  // charged up inside the window
  // With the step above this makes 19.82 s, still inside the window; the 0.3 s further down brings
  // it to 20.12 s.
  PhysicsSeconds(user(), 19.8f);
  EXPECT_TRUE(user().isActivePowerUp);
  EXPECT_EQ(user().timeDisablePowerUp, 3.0f) << "the cooldown waits for the window to end";

  PhysicsSeconds(user(), 0.3f);
  EXPECT_FALSE(user().isActivePowerUp);
  EXPECT_EQ(user().maxEnergy, 200);
  EXPECT_EQ(user().energy, 200);
  EXPECT_EQ(PanelText(0, Widget::EnergyText), "200/200");
  EXPECT_FALSE(user().isPowerUp);
  EXPECT_FALSE(aura->activeSelf());
  EXPECT_GT(user().timeDisablePowerUp, 3.0f);
}

TEST_F(TimerTest, EnergyBelowTheNormalCapIsKeptWhenTheWindowEnds) {
  user().isActivePowerUp = true;
  // Under the normal cap of 200, so the end of the window must only clamp the energy, not set it.
  user().energy = 150;
  PhysicsSeconds(user(), 20.2f);
  EXPECT_EQ(user().energy, 150);
}

struct HitStateCase {
  const char* name;
  bool Player::*isHit;
  float Player::*time;
  float lasts;
};

TEST_F(TimerTest, HitStatesWearOff) {
  const HitStateCase cases[] = {
      {"normal", &Player::isDamageNormal, &Player::timeDamageNormal, 0.5f},
      {"stun", &Player::isDamageStun, &Player::timeDamageStun, 0.12f + 0.4f},
  };
  for (const HitStateCase& c : cases) {
    SCOPED_TRACE(c.name);
    user().*c.isHit = true;
    // The two spans bracket the limit: a normal hit of 0.5 s is checked at 0.46 s and again at
    // 0.52 s.
    PhysicsSeconds(user(), c.lasts - 0.04f);
    EXPECT_TRUE(user().*c.isHit);
    PhysicsSeconds(user(), 0.06f);
    EXPECT_FALSE(user().*c.isHit);
    EXPECT_EQ(user().*c.time, 0.0f);
  }
}

class BeamTest : public TimerTest {
 protected:
  void SetUp() override {
    // Must come first: it begins the scene that holds the user, the laser and the game manager
    // used below.
    TimerTest::SetUp();
    laser = user().bodyBox->transform()->Find("LaserRight")->gameObject();
    laser->SetActive(true);
    user().isUltimating = true;
    user().isHandleDamageUltimate = true;  // the beam touches the enemy
    // The animator flag, the cinematic camera and the black map are set so that their undoing at
    // the end of the beam can be seen.
    user().animator->SetBool("Ultimate", true);
    gm().cameraFollow->isCinematic = true;
    gm().mapMaterial->SetColor("_EmissionColor", engine::Color::black());
  }
  // Reads the flag and lowers it, so each call reports only the hits since the call before.
  bool TakeHit(bool Player::*flag) {
    const bool hit = opponent().*flag;
    opponent().*flag = false;
    return hit;
  }
  engine::GameObject* laser = nullptr;
};

TEST_F(BeamTest, HitsAtOnceThenEveryFifteenHundredthsAndAStunAtTheEnd) {
  PhysicsSteps(user(), 1);
  EXPECT_TRUE(TakeHit(&Player::isHandleDamageSkillNormal)) << "the first touch hits at once";
  // 0.14 s after the first hit is just short of the 0.15 s pause; the next 0.04 s makes 0.18 s and
  // passes it.
  PhysicsSeconds(user(), 0.14f);
  EXPECT_FALSE(TakeHit(&Player::isHandleDamageSkillNormal));
  PhysicsSeconds(user(), 0.04f);
  EXPECT_TRUE(TakeHit(&Player::isHandleDamageSkillNormal));

  PhysicsSeconds(user(), 1.5f - 0.2f - 0.04f);  // up to just before 1.5 s
  // Throws away the hits gathered so far, so that the later check for a normal hit covers only the
  // time from 1.46 s on.
  TakeHit(&Player::isHandleDamageSkillNormal);
  EXPECT_FALSE(TakeHit(&Player::isHandleDamageSkillStun));
  PhysicsSeconds(user(), 0.06f);
  EXPECT_TRUE(TakeHit(&Player::isHandleDamageSkillStun));
  EXPECT_FALSE(TakeHit(&Player::isHandleDamageSkillNormal)) << "no hits between 1.35 and 1.5 s";
  PhysicsSeconds(user(), 0.1f);
  EXPECT_FALSE(TakeHit(&Player::isHandleDamageSkillStun)) << "one final stun";
  EXPECT_TRUE(user().isUltimating);

  // About 1.82 s in all: the beam outlives its final stun for a moment before everything is put
  // back.
  PhysicsSeconds(user(), 0.2f);
  EXPECT_FALSE(user().isUltimating);
  EXPECT_FALSE(laser->activeSelf());
  EXPECT_FALSE(Bool(user(), "Ultimate"));
  EXPECT_FALSE(gm().cameraFollow->isCinematic);
  EXPECT_EQ(gm().mapMaterial->GetColor("_EmissionColor"), kMapDefaultColor);
  EXPECT_EQ(user().timeHandleDamageUltimate, 999.0f);
}

TEST_F(BeamTest, AGuardingEnemyTakesTheBlockedHits) {
  opponent().isGuarding = true;
  PhysicsSteps(user(), 1);
  EXPECT_TRUE(TakeHit(&Player::isHandleGuardSkillNormal));
  EXPECT_FALSE(TakeHit(&Player::isHandleDamageSkillNormal));
  PhysicsSeconds(user(), 1.55f);
  // Against a guard the final stun arrives as the attack flag, not the skill one, although the
  // paced hits use the skill flag.
  EXPECT_TRUE(TakeHit(&Player::isHandleGuardAttackStun));
  EXPECT_FALSE(TakeHit(&Player::isHandleDamageSkillStun));
}

TEST_F(BeamTest, TheBeamStandsStillWhileItsFighterIsFrozen) {
  user().isStopTime = true;
  // Longer than a whole beam, which would be over after about 1.8 s if its timer ran.
  PhysicsSeconds(user(), 3.0f);
  EXPECT_TRUE(user().isUltimating);
  EXPECT_EQ(user().timeUltimate, 0.0f);
}

}  // namespace
}  // namespace fight_test
