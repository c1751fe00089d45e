// The melee fixture fitted for the special moves: the dash launch marker and the teleport marker on the
// body box, the energy, aura and burst effects on the root, a flash effect template, and an animator
// naming the special states without transitions, so a test plays the state a clip would reach. Both
// bots are switched off: every press is the test's own.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/bot/ai.h"
#include "game/cameras/camera_follow.h"
#include "tests/game/fighter/melee_fixture.h"

namespace fight_test {

inline std::shared_ptr<const engine::AnimatorController> SpecialsAnimatorController() {
  static const auto controller = TransitionlessController(
      "specials.json", {"Attack1", "Attack2", "Attack3", "Attack4", "AttackSub"},
      {"IsMoveForward", "IsMoveBack", "IsMoveUp", "IsMoveDown", "Guard",    "StunDamage",   "Fall",
       "Death",         "Charge",     "PowerUp",  "Dash",       "Teleport", "Attack26",     "Attack27",
       "Attack30",      "Skill1",     "Ultimate", "Fire",       "Grab",     "IsGrabSuccess"},
      {"Idle", "Guard", "StunDamage", "Damage1", "Damage2", "Damage3", "Damage4", "Fall", "Death", "Charge",
       "PowerUp", "Dash", "Attack7_1", "Teleport", "Attack26", "Attack27", "Attack30", "Grab",
       "GrabSuccess"});
  return controller;
}

class SpecialsTest : public MeleeTest {
 protected:
  void Begin(const char* mode = "Campaign") {
    MeleeTest::Begin(mode);
    gm().flashGO = Effect("Flash");
    for (game::Player* p : {&user(), &opponent()}) {
      p->animator->SetController(SpecialsAnimatorController());
      engine::Transform* box = p->bodyBox->transform();
      // Straight at the enemy, level: the dash's launch direction is then the body box's forward.
      engine::CreateGameObject("StartVectorDashUp", box);
      engine::CreateGameObject("PositionTele", box)->transform()->SetLocalPosition({0.0f, 0.0f, -5.0f});
      for (const char* fx : {"Energy", "ElectricExplosion"})
        engine::CreateGameObject(fx, p->transform())->SetActive(false);
      RootChild(*p, "PowerUp")->SetActive(false);
      for (const char* fx : {"MagicFlashRight", "EnergyEffectRight", "DustRight"})
        Fx(*p, fx)->SetActive(false);
      if (!p->skinGO) p->skinGO = p->transform()->Find("Model")->gameObject();
      if (game::AI* bot = game::BotOf(*p)) bot->isTest = true;
    }
  }

  static engine::GameObject* Fx(game::Player& p, const char* name) {
    return p.bodyBox->transform()->Find(name)->gameObject();
  }
  static engine::GameObject* RootChild(game::Player& p, const char* name) {
    return p.transform()->Find(name)->gameObject();
  }
  static void Play(game::Player& p, const char* state) { p.animator->Play(state); }
  static bool InState(const game::Player& p, const char* state) { return p.animator->IsInState(0, state); }

  // Everything open, plenty of energy, standing idle.
  static void MakeReady(game::Player& p) {
    p.isDisableDash = p.isDisableFlash = p.isDisablePowerUp = false;
    p.isDisableFire = p.isDisableSkill = p.isDisableUltimate = false;
    p.energy = p.maxEnergy = p.maxEnergyDefault = 200;
    p.maxEnergyPowerUp = 250;
    p.isReadyAttack = true;
  }

  game::CameraFollow& camera() { return *gm().cameraFollow; }
};

}  // namespace fight_test
