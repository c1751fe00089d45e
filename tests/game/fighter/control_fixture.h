// The fight scene fixture with the match Playing and a small animator on each fighter: the states the
// control loop tests ("Idle", "Guard") and every bool it writes, without transitions, so a state holds
// until a test plays another. Frame and physics steps of one fighter run directly, outside the
// engine's frame, so each test sees exactly the step it asks for.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/time.h"
#include "game/fighter/player.h"
#include "tests/game/match/fight_scene_fixture.h"

namespace fight_test {

inline std::shared_ptr<const engine::AnimatorController> ControlAnimatorController() {
  static const auto controller = [] {
    std::string parameters;
    for (const char* name :
         {"IsMoveForward", "IsMoveBack", "IsMoveUp",   "IsMoveDown", "Guard",   "Grab",     "Fire",
          "Skill1",        "Ultimate",   "StunDamage", "Fall",       "Dash",    "Attack27", "IsGrabSuccess",
          "Charge",        "PowerUp",    "Attack1",    "Attack2",    "Attack3", "Attack4",  "AttackSub"}) {
      if (!parameters.empty()) parameters += ",";
      parameters += std::string(R"({"name": ")") + name + R"(", "type": "bool"})";
    }
    const std::string json = R"({"parameters": [)" + parameters + R"(], "defaultState": "Idle", "states": [
        {"name": "Idle", "length": 1.0, "loop": true},
        {"name": "Guard", "length": 1.0, "loop": true},
        {"name": "Attack1", "length": 1.0, "loop": true}], "transitions": []})";
    auto result = engine::AnimatorController::Parse(json, "control.json");
    EXPECT_TRUE(result.ok()) << result.error;
    return *result;
  }();
  return controller;
}

inline bool Bool(const game::Player& p, const char* name) { return p.animator->GetBool(name); }

class ControlTest : public FightTest {
 protected:
  // A Campaign fight with both fighters started and the match Playing.
  void Begin() {
    StartFight({.mode = "Campaign"});
    for (game::Player* p : {&user(), &opponent()}) {
      p->animator->SetController(ControlAnimatorController());
      // The effects start hidden, as on the real templates.
      for (engine::Transform* fx : p->bodyBox->transform()->children()) fx->gameObject()->SetActive(false);
    }
    gm().statusGame = game::StatusGame::Playing;
  }

  // Every special move ready, energy plenty, attack ready: whatever a test refuses is its own doing.
  static void MakeReady(game::Player& p) {
    p.isDisableDash = p.isDisableFlash = p.isDisablePowerUp = false;
    p.isDisableFire = p.isDisableSkill = p.isDisableUltimate = false;
    p.energy = p.maxEnergy = p.maxEnergyDefault = 200;
    p.isReadyAttack = true;
  }

  static void PhysicsSteps(game::Player& p, int count) {
    for (int i = 0; i < count; ++i) p.FixedUpdate();
  }
  // Whole physics steps covering `seconds`.
  static void PhysicsSeconds(game::Player& p, float seconds) {
    PhysicsSteps(p, static_cast<int>(seconds / engine::Time::fixedDeltaTime() + 0.5f));
  }
};

}  // namespace fight_test
