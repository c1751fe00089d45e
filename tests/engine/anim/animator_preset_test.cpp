// An AnimatorPreset's values hold however its animator starts over: as a built object wakes, in a copy
// made by Instantiate, and after hiding resets the animator to the controller's defaults.
#include "engine/anim/animator_preset.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

using engine::Animator;
using engine::GameObject;

// Both transitions wait for Shoot, and the one to Triple is listed first but also needs Shots to
// be 3. With the default of 1 it fails and Single is taken, so reaching Triple proves that the
// preset's value was in force.
constexpr const char* kJson = R"({
  "parameters": [{"name": "Shots", "type": "int", "default": 1}, {"name": "Shoot", "type": "trigger"}],
  "defaultState": "Idle",
  "states": [{"name": "Idle", "length": 1.0, "loop": true}, {"name": "Single", "length": 0.5},
             {"name": "Triple", "length": 1.0}],
  "transitions": [
    {"from": "Idle", "to": "Triple",
     "conditions": [{"parameter": "Shoot"}, {"parameter": "Shots", "mode": "equals", "threshold": 3}]},
    {"from": "Idle", "to": "Single", "conditions": [{"parameter": "Shoot"}]}]
})";

// One way of restarting an animator. The name ends up in the test name; the function gets the
// finished object and returns either that object or a new copy.
struct StartOver {
  const char* how;
  std::function<GameObject*(GameObject& made)> apply;  // the object whose animator is read afterwards
};

class AnimatorPresetTest : public ::testing::TestWithParam<StartOver> {
 protected:
  AnimatorPresetTest() { engine.AddSystem<engine::AnimatorSystem>(); }
  engine::Engine engine;
};

TEST_P(AnimatorPresetTest, TheAnimatorStartsWithThePresetsValues) {
  auto controller = engine::AnimatorController::Parse(kJson, "preset.json");
  ASSERT_TRUE(controller.ok()) << controller.error;
  // Inside the build the components do not wake yet. Otherwise the preset would wake as it is
  // added, before its values are assigned on the line after.
  engine.world().BeginBuild();  // as a scene builder sets the preset before it wakes
  GameObject* model = engine::CreateGameObject("Model");
  model->AddComponent<Animator>(*controller);
  model->AddComponent<engine::AnimatorPreset>()->ints = {{"Shots", 3}};
  engine.world().EndBuild();

  // The object is already awake here, so each way starts from an animator that has taken the
  // preset once.
  Animator* animator = GetParam().apply(*model)->GetComponent<Animator>();
  EXPECT_EQ(animator->GetInteger("Shots"), 3);
  animator->SetTrigger("Shoot");
  // Transitions are evaluated during a step, so the trigger needs one before the state can change.
  animator->Step(0.02f);
  EXPECT_TRUE(animator->IsInState(0, "Triple")) << "the clip the preset picks";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AnimatorPresetTest,
    ::testing::Values(StartOver{"Built", [](GameObject& made) { return &made; }},
                      StartOver{"Copied", [](GameObject& made) { return engine::Instantiate(made); }},
                      StartOver{"ShownAgain",
                                [](GameObject& made) {
                                  // Hiding puts Shots back to 1, and showing must apply the preset
                                  // again.
                                  made.SetActive(false);
                                  made.SetActive(true);
                                  return &made;
                                }}),
    [](const auto& info) { return std::string(info.param.how); });

}  // namespace
