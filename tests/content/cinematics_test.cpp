// The skill and ultimate cinematics in the real fight scene and animator controller, as a player sees
// them: two skills started in one frame never freeze the fight, a beam never stays out once its
// ultimate is over (even when a hit made the clip play again), and both moves show their energy glow.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "game/bot/ai.h"
#include "game/cameras/camera_follow.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using game::GameManager;
using game::Player;

class CinematicsTest : public ContentTest {
 protected:
  void SetUp() override {
    ASSERT_NE(PlayOfflineFight("Training", 4), nullptr);
    if (auto* bot = dummy().GetComponent<game::AI>()) bot->SetEnabled(false);
    for (Player* p : {&user(), &dummy()}) {
      p->UpdateEnergy(p->maxEnergy = 300);
      p->isDisableSkill = p->isDisableUltimate = false;
    }
  }
  GameManager& gm() { return *GameManager::Instance; }
  Player& user() { return *gm().player1; }
  Player& dummy() { return *gm().player2; }
  void Frame() { engine.RunFrames(1); }
  bool Shown(const Player& p, const char* bodyBoxChild) {
    engine::Transform* t = p.bodyBox->transform()->Find(bodyBoxChild);
    return t && t->gameObject()->activeInHierarchy();
  }
  bool GlowShown(const Player& p) {
    engine::Transform* t = p.transform()->Find("Energy");
    return t && t->gameObject()->activeInHierarchy();
  }
  bool BackInIdle(Player& p) {
    return p.animator->IsInState(0, "Idle") && !p.animator->IsInTransition() && !p.isSkilling &&
           !p.isUltimating;
  }
};

TEST_F(CinematicsTest, TwoSkillsStartedInOneFrameBothPlayAndHandTheFightBack) {
  user().isPressSkillDown = dummy().isPressSkillDown = true;
  bool userSkilled = false, dummySkilled = false;
  for (int i = 0; i < 60 * 5; ++i) {
    Frame();
    userSkilled |= user().isSkilling;
    dummySkilled |= dummy().isSkilling;
  }
  EXPECT_TRUE(userSkilled);
  EXPECT_TRUE(dummySkilled);
  for (Player* p : {&user(), &dummy()}) {
    EXPECT_FALSE(p->isStopTime) << p->gameObject()->name;
    EXPECT_TRUE(BackInIdle(*p)) << p->gameObject()->name << " in " << p->animator->currentStateName();
  }
  EXPECT_FALSE(gm().cameraFollow->isCinematic);
}

TEST_F(CinematicsTest, ABeamIsOutOnlyWhileItsUltimateRunsEvenWhenAHitReplaysTheClip) {
  // Blows landing before the beam and all along it, so one of them makes the replayed clip reach its
  // beam event while the ultimate is ending.
  for (float hitAt = 0.2f; hitAt < 1.6f; hitAt += 0.025f) {
    SCOPED_TRACE(hitAt);
    SetUp();
    user().isPressUltimateDown = true;
    bool hit = false, beamSeen = false, strayBeam = false;
    for (int i = 0; i < 60 * 4; ++i) {
      Frame();
      const bool inClip = user().animator->IsInState(0, "Ultimate");
      if (!hit && inClip && user().animator->GetClipTime() >= hitAt) {
        user().isHandleDamageAttackNormal = true;  // the dummy's blow lands
        hit = true;
      }
      beamSeen |= Shown(user(), "LaserRight");
      strayBeam |= Shown(user(), "LaserRight") && !user().isUltimating;
    }
    EXPECT_TRUE(hit);
    EXPECT_TRUE(beamSeen);
    EXPECT_FALSE(strayBeam) << "a beam was out with no ultimate running";
    EXPECT_FALSE(Shown(user(), "LaserRight"));
    EXPECT_TRUE(BackInIdle(user()));
  }
}

TEST_F(CinematicsTest, SkillAndUltimateShowTheirEnergyGlowAndPutItAway) {
  for (bool Player::*press : {&Player::isPressSkillDown, &Player::isPressUltimateDown}) {
    SetUp();
    user().*press = true;
    bool glow = false, aura = false;
    for (int i = 0; i < 60 * 5; ++i) {
      Frame();
      glow |= GlowShown(user());
      aura |= Shown(user(), "EnergyEffectRight");
    }
    EXPECT_TRUE(glow);
    EXPECT_TRUE(aura);
    EXPECT_FALSE(GlowShown(user()));
    EXPECT_FALSE(Shown(user(), "EnergyEffectRight"));
  }
}

}  // namespace
}  // namespace content_test
