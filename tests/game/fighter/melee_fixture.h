// The fight scene fixture fitted for melee and reactions: each fighter gets a body box that receives hits
// (trigger, BodyBox component) with a hidden attack box, the effect anchors and the aura, and a small
// animator that names every state and bool the melee and reaction code use, without transitions, so a
// state holds until the code fades to another. The match controller gets effect templates.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/fighter/body_box.h"
#include "game/fighter/player.h"
#include "tests/game/match/fight_scene_fixture.h"

namespace fight_test {

// A controller that names these parameters and states and has no transitions: a state holds until the
// code fades to another.
inline std::shared_ptr<const engine::AnimatorController> TransitionlessController(
    const char* file, std::initializer_list<const char*> triggers, std::initializer_list<const char*> bools,
    std::initializer_list<const char*> stateNames) {
  std::string parameters;
  const auto add = [&](const char* name, const char* type) {
    if (!parameters.empty()) parameters += ",";
    parameters += std::string(R"({"name": ")") + name + R"(", "type": ")" + type + R"("})";
  };
  for (const char* name : triggers) add(name, "trigger");
  for (const char* name : bools) add(name, "bool");
  std::string states;
  for (const char* name : stateNames) {
    if (!states.empty()) states += ",";
    states += std::string(R"({"name": ")") + name + R"(", "length": 1.0, "loop": true})";
  }
  const std::string json = R"({"parameters": [)" + parameters + R"(], "defaultState": "Idle", "states": [)" +
                           states + R"(], "transitions": []})";
  auto result = engine::AnimatorController::Parse(json, file);
  EXPECT_TRUE(result.ok()) << result.error;
  return *result;
}

inline std::shared_ptr<const engine::AnimatorController> MeleeAnimatorController() {
  static const auto controller = TransitionlessController(
      "melee.json", {"Attack1", "Attack2", "Attack3", "Attack4", "AttackSub"},
      {"IsMoveForward", "IsMoveBack", "IsMoveUp", "IsMoveDown", "Guard", "StunDamage", "Fall", "Death",
       "Charge", "Attack26", "Attack27", "Attack30", "Grab", "IsGrabSuccess", "Dash"},
      {"Idle", "Guard", "StunDamage", "Damage1", "Damage2", "Damage3", "Damage4", "Fall", "Death"});
  return controller;
}

class MeleeTest : public FightTest {
 protected:
  // A fight in `mode` with both fighters started, fitted out, and the match Playing.
  void Begin(const char* mode = "Campaign") {
    StartFight({.mode = mode});
    gm().hitNormalGO = Effect("HitNormal");
    gm().hitStunGO = Effect("HitStun");
    gm().guardGO = Effect("GuardSpark");
    for (game::Player* p : {&user(), &opponent()}) FitOut(*p);
    gm().statusGame = game::StatusGame::Playing;
  }

  static engine::GameObject* Effect(const char* name) {
    engine::GameObject* fx = engine::CreatePrefab(name);
    fx->transform()->SetLocalScale({1.0f, 2.0f, 3.0f});
    return fx;
  }

  static void FitOut(game::Player& p) {
    p.animator->SetController(MeleeAnimatorController());
    engine::GameObject* box = p.bodyBox.get();
    auto* volume = box->AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {2.0f, 2.0f, 2.0f};
    box->AddComponent<game::BodyBox>();
    engine::GameObject* attack = engine::CreateGameObject("AttackBox", box->transform());
    attack->tag = "AttackBox";
    attack->AddComponent<engine::BoxCollider>()->isTrigger = true;
    attack->SetActive(false);
    for (const char* anchor : {"HitPosition", "PositionGuard", "PowerUp"})
      engine::CreateGameObject(anchor, p.transform());
    p.curveRush = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  }

  static game::BodyBox& BodyBoxOf(game::Player& p) { return *p.bodyBox->GetComponent<game::BodyBox>(); }
  static engine::GameObject* AttackBox(game::Player& p) {
    return p.bodyBox->transform()->Find("AttackBox")->gameObject();
  }
  static bool Bool(const game::Player& p, const char* name) { return p.animator->GetBool(name); }
};

}  // namespace fight_test
