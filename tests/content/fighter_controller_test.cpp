// The shared fighter controller: it parses, it has every state and parameter the fight code names, and
// the movement bools drive the move states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/fighter_controller.h"
#include "engine/anim/animator.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

const engine::AnimatorController& Controller() {
  const auto& result = content::LoadFighterController();
  EXPECT_TRUE(result.ok()) << result.error;
  return **result;
}

TEST(FighterControllerTest, NamesEveryStateTheFightCodeTestsOrFadesTo) {
  const char* states[] = {
      "Idle",     "MoveForward", "MoveBack", "MoveUp",     "MoveDown",  "Attack1",   "Attack2",  "Attack3",
      "Attack4",  "AttackSub",   "Guard",    "StunDamage", "Damage1",   "Damage2",   "Damage3",  "Damage4",
      "Death",    "Fall",        "Charge",   "PowerUp",    "Dash",      "Attack7_1", "Attack26", "Attack27",
      "Attack30", "Skill1",      "Ultimate", "Fire",       "ComboFire", "Grab",      "Teleport"};
  const engine::AnimatorController& c = Controller();
  for (const char* s : states) {
    const int index = c.FindState(s);
    ASSERT_GE(index, 0) << s;
    EXPECT_GT(c.states()[static_cast<size_t>(index)].length, 0.0f) << s;
  }
  EXPECT_EQ(c.states()[static_cast<size_t>(c.defaultState())].name, "Idle");
  EXPECT_TRUE(c.states()[static_cast<size_t>(c.defaultState())].loop);
}

TEST(FighterControllerTest, DeclaresEveryParameterTheFightCodeAndContentSet) {
  using Type = engine::AnimatorParameterType;
  // The attack presses are triggers the link that starts the attack consumes, so a chain can cycle
  // back to an attack whose press it already took; the code sets them like the other bools.
  const struct {
    const char* name;
    Type type;
  } parameters[] = {
      {"IsMoveForward", Type::Bool}, {"IsMoveBack", Type::Bool}, {"IsMoveUp", Type::Bool},
      {"IsMoveDown", Type::Bool},    {"Attack1", Type::Trigger}, {"Attack2", Type::Trigger},
      {"Attack3", Type::Trigger},    {"Attack4", Type::Trigger}, {"AttackSub", Type::Trigger},
      {"Guard", Type::Bool},         {"StunDamage", Type::Bool}, {"Fall", Type::Bool},
      {"Death", Type::Bool},         {"Charge", Type::Bool},     {"PowerUp", Type::Bool},
      {"Dash", Type::Bool},          {"Teleport", Type::Bool},   {"Attack26", Type::Bool},
      {"Attack27", Type::Bool},      {"Attack30", Type::Bool},   {"Skill1", Type::Bool},
      {"Ultimate", Type::Bool},      {"Fire", Type::Bool},       {"Grab", Type::Bool},
      {"IsGrabSuccess", Type::Bool}, {"FireShots", Type::Int},
  };
  const engine::AnimatorController& c = Controller();
  for (const auto& p : parameters) {
    const int index = c.FindParameter(p.name);
    ASSERT_GE(index, 0) << p.name;
    EXPECT_EQ(c.parameters()[static_cast<size_t>(index)].type, p.type) << p.name;
  }
}

// One held direction at a time, as the joystick and the keys set them.
struct MoveCase {
  std::vector<const char*> held;  // bools set true, in order, each followed by a short step
  const char* expected;
};

class FighterMoveStatesTest : public ContentTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(FighterMoveStatesTest, MovementBoolsDriveTheMoveStates) {
  engine::GameObject* go = engine::CreateGameObject("Fighter");
  auto* animator = go->AddComponent<engine::Animator>(content::LoadFighterController().value.value());
  const char* moves[] = {"IsMoveForward", "IsMoveBack", "IsMoveUp", "IsMoveDown"};
  for (const char* held : GetParam().held) {
    for (const char* m : moves) animator->SetBool(m, std::string(m) == held);
    for (int i = 0; i < 20; ++i) animator->Step(1.0f / 60.0f);  // past any cross-fade
  }
  EXPECT_EQ(animator->currentStateName(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Moves, FighterMoveStatesTest,
                         ::testing::Values(MoveCase{{"IsMoveForward"}, "MoveForward"},
                                           MoveCase{{"IsMoveBack"}, "MoveBack"},
                                           MoveCase{{"IsMoveUp"}, "MoveUp"},
                                           MoveCase{{"IsMoveDown"}, "MoveDown"},
                                           MoveCase{{"IsMoveForward", "IsMoveUp"}, "MoveUp"},
                                           MoveCase{{"IsMoveDown", "IsMoveBack"}, "MoveBack"},
                                           MoveCase{{"IsMoveUp", "none"}, "Idle"},
                                           MoveCase{{"IsMoveBack", "IsMoveForward", "none"}, "Idle"}));

}  // namespace
}  // namespace content_test
