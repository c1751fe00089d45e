// The per-frame state hash: every piece of a fighter's state that a replay must reproduce moves the
// hash, and equal state gives an equal hash.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/engine.h"
#include "game/fighter/player.h"
#include "state_hash.h"

namespace {

using game::Player;

// Builds a small fighter by hand, hashes it with StateHash, then applies one change at a time and
// expects a different value. Each change starts from a newly built fighter, so no change hides
// behind an earlier one. The controller is parsed once and shared by all these fighters; its two
// states have the same length and looping, and differ only in name and position.
std::shared_ptr<const engine::AnimatorController> TwoStates() {
  static const auto controller = [] {
    auto result = engine::AnimatorController::Parse(
        R"({"parameters": [], "defaultState": "Idle", "states": [
            {"name": "Idle", "length": 1.0, "loop": true},
            {"name": "Attack1", "length": 1.0, "loop": true}], "transitions": []})",
        "hash.json");
    EXPECT_TRUE(result.ok()) << result.error;
    return *result;
  }();
  return controller;
}

// A fighter as the hash sees it: the root with the model first and the body box, an animator.
class StateHashTest : public ::testing::Test {
 protected:
  // Also called by hand inside a test, where it points the fixture at a new fighter and leaves the
  // former one in the engine. The model must be created before the body box, because Model() takes
  // the root's first child.
  void SetUp() override {
    engine::GameObject* root = engine::CreateGameObject("Fighter");
    engine::GameObject* model = engine::CreateGameObject("Model", root->transform());
    engine::GameObject* box = engine::CreateGameObject("BodyBox", root->transform());
    fighter = root->AddComponent<Player>();
    fighter->bodyBox = box;
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetController(TwoStates());
    fighter->animator = animator;
    fighter->hp = 500;
    fighter->energy = 80;
  }

  // Starts from an empty hash on each call, so the result depends on the fighter's present state
  // and not on earlier calls.
  uint64_t Hash() const {
    app::StateHash h;
    h.AddFighter(fighter);
    return h.value();
  }

  engine::Engine engine;
  Player* fighter = nullptr;
};

struct Change {
  const char* what;
  void (*apply)(Player&);
};

engine::Transform& Model(Player& p) { return *p.transform()->GetChild(0); }

// Each entry touches one part. The body box and model entries set local values, leaving the root's
// own transform alone. Stepping by 0.25 stays within Idle's length of 1.0 and no transitions
// exist, so the animator's time moves while its state remains Idle.
const Change kChanges[] = {
    {"position",
     [](Player& p) {
       p.transform()->SetPosition({0.0f, 0.0f, 0.001f});
     }},
    {"rotation",
     [](Player& p) {
       p.transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
     }},
    {"scale",
     [](Player& p) {
       p.transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
     }},
    {"body box facing",
     [](Player& p) {
       p.bodyBox->transform()->SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
     }},
    {"body box position",
     [](Player& p) {
       p.bodyBox->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
     }},
    {"model facing",
     [](Player& p) {
       Model(p).SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
     }},
    {"hp", [](Player& p) { p.hp -= 1; }},
    {"energy", [](Player& p) { p.energy += 1; }},
    {"animator state", [](Player& p) { p.animator->Play("Attack1"); }},
    {"animator time", [](Player& p) { p.animator->Step(0.25f); }},
};

TEST_F(StateHashTest, EveryPartOfTheStateMovesTheHash) {
  const uint64_t before = Hash();
  EXPECT_EQ(Hash(), before) << "the same state hashes alike";
  for (const Change& c : kChanges) {
    SetUp();
    const uint64_t fresh = Hash();
    // The new fighter is a different object, so equality here shows that no address or identity
    // enters the hash. If one did, the inequality below would hold without any change.
    ASSERT_EQ(fresh, before) << "a new fighter in the same state";
    c.apply(*fighter);
    EXPECT_NE(Hash(), before) << c.what;
  }
}

TEST_F(StateHashTest, AMissingFighterStillCounts) {
  app::StateHash none;
  none.AddFighter(nullptr);
  EXPECT_NE(none.value(), app::StateHash{}.value());
  app::StateHash order1, order2;
  // Both hashes take the same two inputs in opposite order, so a mix that ignored order, such as a
  // plain sum, would make them equal.
  order1.AddFighter(fighter);
  order1.AddFighter(nullptr);
  order2.AddFighter(nullptr);
  order2.AddFighter(fighter);
  EXPECT_NE(order1.value(), order2.value()) << "the sides are told apart";
}

}  // namespace
