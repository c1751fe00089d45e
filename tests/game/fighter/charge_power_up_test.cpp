// The power-up: its cinematic (camera on the fighter, arena dark, opponent frozen, the pose, the dust,
// the aura) back to idle; the powered window's raised energy cap and its cut-back; hits taken while it
// is ready counting towards the next cooldown; and the aura and burst events of the animations.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/material.h"
#include "tests/game/fighter/specials_fixture.h"

namespace fight_test {
namespace {

using game::Player;

class PowerUpTest : public SpecialsTest {
 protected:
  void SetUp() override {
    Begin();
    MakeReady(user());
    MakeReady(opponent());
  }

  void PowerUp() {
    user().isPressPowerUpDown = true;
    Frames(1);
  }
  // The pose and the dust are over and the clip has gone back to idle.
  void PoseDone() {
    Seconds(1.2f);
    Play(user(), "Idle");
    Frames(2);
  }
};

TEST_F(PowerUpTest, TheCinematicFreezesTheOpponentUntilTheFighterIsBackInIdle) {
  PowerUp();
  Play(user(), "PowerUp");  // the clip the bool starts; idle comes only when the test says so
  EXPECT_TRUE(user().isPowerUping && user().isPowerUp && user().isActivePowerUp && user().isDisablePowerUp);
  EXPECT_FALSE(user().isCanControlMove);
  EXPECT_EQ(user().energy, 200) << "free of charge";
  EXPECT_TRUE(camera().isCinematic);
  EXPECT_EQ(camera().targetCinematatic.get(), camera().AnchorOf(user()));
  EXPECT_EQ(gm().mapMaterial->GetColor("_EmissionColor"), engine::Color::black());
  EXPECT_TRUE(Bool(user(), "PowerUp"));
  EXPECT_TRUE(RootChild(user(), "Energy")->activeSelf());
  EXPECT_TRUE(Fx(user(), "EnergyEffectRight")->activeSelf());
  Frames(1);
  EXPECT_TRUE(opponent().isStopTime);

  Seconds(1.02f);  // the pose
  EXPECT_FALSE(Bool(user(), "PowerUp"));
  EXPECT_FALSE(RootChild(user(), "Energy")->activeSelf());
  EXPECT_FALSE(Fx(user(), "EnergyEffectRight")->activeSelf());
  EXPECT_TRUE(Fx(user(), "DustRight")->activeSelf());
  EXPECT_FALSE(RootChild(user(), "PowerUp")->activeSelf()) << "the aura follows the dust";
  Seconds(0.1f);
  EXPECT_TRUE(RootChild(user(), "PowerUp")->activeSelf());
  Seconds(0.5f);
  EXPECT_TRUE(user().isPowerUping) << "still in the clip";
  EXPECT_TRUE(opponent().isStopTime);

  Play(user(), "Idle");
  Frames(2);
  EXPECT_FALSE(user().isPowerUping);
  EXPECT_TRUE(user().isCanControlMove);
  EXPECT_FALSE(Fx(user(), "DustRight")->activeSelf());
  EXPECT_EQ(gm().mapMaterial->GetColor("_EmissionColor"), kMapDefaultColor);
  EXPECT_FALSE(camera().isCinematic);
  EXPECT_FALSE(opponent().isStopTime);
  EXPECT_TRUE(user().isPowerUp && user().isActivePowerUp) << "the powered window runs on";
  EXPECT_TRUE(RootChild(user(), "PowerUp")->activeSelf());
}

struct CutBackCase {
  int energy;
  int after;
};

class PowerUpCutBackTest : public PowerUpTest, public ::testing::WithParamInterface<CutBackCase> {};

// A level 0 fighter: 120 normally, 170 while powered.
TEST_P(PowerUpCutBackTest, TheWindowsEndCutsEnergyBackToTheNormalCap) {
  user().energy = user().maxEnergy = user().maxEnergyDefault = 120;
  user().maxEnergyPowerUp = 170;
  PowerUp();
  PoseDone();
  EXPECT_EQ(user().maxEnergy, 170);
  user().UpdateEnergy(GetParam().energy);
  Seconds(17.0f);
  ASSERT_TRUE(user().isActivePowerUp);
  EXPECT_EQ(user().energy, GetParam().energy);
  Seconds(2.5f);
  EXPECT_FALSE(user().isActivePowerUp);
  EXPECT_FALSE(user().isPowerUp);
  EXPECT_FALSE(RootChild(user(), "PowerUp")->activeSelf());
  EXPECT_EQ(user().maxEnergy, 120);
  EXPECT_EQ(user().energy, GetParam().after);
  EXPECT_EQ(PanelText(0, Widget::EnergyText), std::to_string(GetParam().after) + "/120");
}

INSTANTIATE_TEST_SUITE_P(PowerUp, PowerUpCutBackTest,
                         ::testing::Values(CutBackCase{160, 120}, CutBackCase{120, 120},
                                           CutBackCase{100, 100}));

// Each hit taken brings the power-up a quarter second closer, also while it waits ready.
TEST_F(PowerUpTest, EightHitsTakenWhileReadyStartTheNextCooldownTwoSecondsIn) {
  user().maxHP = 100000;
  user().UpdateHP(100000);
  for (int hit = 0; hit < 8; ++hit) {
    user().isHandleDamageAttackNormal = true;
    Seconds(0.6f);
  }
  Play(user(), "Idle");
  EXPECT_FLOAT_EQ(user().timeDisablePowerUp, 2.0f);
  ASSERT_FALSE(user().isDisablePowerUp);
  PowerUp();
  PoseDone();
  Seconds(17.0f);
  ASSERT_TRUE(user().isActivePowerUp);
  EXPECT_FLOAT_EQ(user().timeDisablePowerUp, 2.0f) << "the cooldown waits for the window";
  Seconds(3.0f);
  ASSERT_FALSE(user().isActivePowerUp);
  // The 20 s cooldown, 2 s of it already counted: ready 18 s after the window.
  Seconds(16.0f);
  EXPECT_TRUE(user().isDisablePowerUp);
  Seconds(1.0f);
  EXPECT_FALSE(user().isDisablePowerUp);
}

TEST_F(PowerUpTest, TheAnimationsShowTheAurasAndTheBurst) {
  const struct {
    const char* what;
    void (*event)(Player&);
    const char* fx;
    bool onBodyBox;
    bool shown;
  } cases[] = {
      {"energy effect on", [](Player& p) { p.ShowEnergyEffect(0); }, "EnergyEffectRight", true, true},
      {"energy effect off", [](Player& p) { p.ShowEnergyEffect(1); }, "EnergyEffectRight", true, false},
      {"sub energy on", [](Player& p) { p.ShowSubEnergyEffect(0); }, "Energy", false, true},
      {"sub energy off", [](Player& p) { p.ShowSubEnergyEffect(1); }, "Energy", false, false},
      {"electric burst", [](Player& p) { p.ShowElectricExplosion(); }, "ElectricExplosion", false, true},
  };
  user().isUltimating = true;  // the glows come with the move that raises them
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    engine::GameObject* fx = k.onBodyBox ? Fx(user(), k.fx) : RootChild(user(), k.fx);
    fx->SetActive(!k.shown);
    k.event(user());
    EXPECT_EQ(fx->activeSelf(), k.shown);
  }
  // A clip entered as its move ended glows no more.
  user().isUltimating = false;
  for (const char* fx : {"EnergyEffectRight", "Energy"}) {
    SCOPED_TRACE(fx);
    engine::GameObject* glow = std::string(fx) == "Energy" ? RootChild(user(), fx) : Fx(user(), fx);
    glow->SetActive(false);
    user().ShowEnergyEffect(0);
    user().ShowSubEnergyEffect(0);
    EXPECT_FALSE(glow->activeSelf());
  }
}

TEST_F(PowerUpTest, TheEnergyEffectTurnsTheWayTheFighterFaces) {
  user().isPowerUping = true;
  for (int direction : {1, -1}) {
    user().direction = direction;
    user().ShowEnergyEffect(0);
    EXPECT_EQ(Fx(user(), "EnergyEffectRight")->transform()->localScale(),
              direction == 1 ? user().localScaleEnergyEffectRight : user().localScaleEnergyEffectLeft);
  }
}

TEST_F(PowerUpTest, TheElectricBurstHidesAgainAfterOneAndAHalfSeconds) {
  engine::GameObject* burst = RootChild(user(), "ElectricExplosion");
  user().ShowElectricExplosion();
  Seconds(1.4f);
  EXPECT_TRUE(burst->activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(burst->activeSelf());
}

}  // namespace
}  // namespace fight_test
