// The client poses a fighter by the joint tag on each of its parts and the pose library's keys per
// animator state, never by names: a part without a tag would stand still while its limb moves, and a
// state without keys would freeze the fighter in whatever the library borrows for it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/fight_templates.h"
#include "content/fighter_controller.h"
#include "content/fighter_model.h"
#include "content/fighter_palette.h"
#include "content/fighter_poses.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/pose_joint.h"
#include "engine/render/renderable.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using content::FighterJoint;
using engine::Transform;

// What is wrong with the joint tags of the animated model under `root`, one line per fault.
std::vector<std::string> JointFaults(Transform* root) {
  std::vector<std::string> faults;
  const engine::Animator* animator = nullptr;
  ForEachInTree(root, [&](Transform* t) {
    if (!animator) animator = t->gameObject()->GetComponent<engine::Animator>();
  });
  if (!animator) return {"no animated model"};
  Transform* model = animator->gameObject()->transform();
  std::set<int> used;
  ForEachInTree(model, [&](Transform* t) {
    const std::string& name = t->gameObject()->name;
    const auto* tag = t->gameObject()->GetComponent<engine::PoseJoint>();
    if (!tag) {
      if (t->gameObject()->GetComponent<engine::Renderable>())
        faults.push_back(name + ": a shape without a joint");
      return;
    }
    if (tag->joint < 0 || tag->joint >= content::JointIndex(FighterJoint::Count)) {
      faults.push_back(name + ": joint " + std::to_string(tag->joint) + " is not one of the fighter's");
      return;
    }
    used.insert(tag->joint);
    if (const Transform* pivot = tag->pivot.get()) {
      if (pivot->parent() != t->parent())
        faults.push_back(name + ": turns about a shape that is not beside it");
      if (!pivot->gameObject()->GetComponent<engine::Renderable>())
        faults.push_back(name + ": turns about the end of something without a shape");
    }
  });
  for (int j = 0; j < content::JointIndex(FighterJoint::Count); ++j)
    if (!used.contains(j)) faults.push_back("joint " + std::to_string(j) + " moves no part");
  return faults;
}

class FighterJointsTest : public ContentTest {};

TEST_F(FighterJointsTest, EveryShapeOfEveryFighterBelongsToAJoint) {
  const auto& fighters = content::GetFightTemplates().fighters;
  ASSERT_EQ(fighters.size(), static_cast<size_t>(content::kCharacterCount));
  for (const auto& fighter : fighters) {
    ASSERT_TRUE(fighter);
    const std::vector<std::string> faults = JointFaults(fighter->transform());
    EXPECT_TRUE(faults.empty()) << fighter->name << ": " << ::testing::PrintToString(faults);
  }
}

// Renaming a part changes nothing the renderer reads; a part that loses its tag (what a rename did when
// the renderer matched names) is a fault.
TEST_F(FighterJointsTest, APartThatLosesItsJointIsCaught) {
  engine::GameObject* fighter = engine::CreateGameObject("Fighter");
  engine::GameObject* model = engine::CreateGameObject("Character", fighter->transform());
  model->AddComponent<engine::Animator>(content::LoadFighterController().value.value());
  content::BuildFighterBody(model->transform(), content::FighterProfiles()[0].look, 0);
  Transform* hand = nullptr;
  ForEachInTree(fighter->transform(), [&](Transform* t) {
    if (t->gameObject()->name == "HandLeft") hand = t;
  });
  ASSERT_NE(hand, nullptr);
  hand->gameObject()->name = "Mitt";
  EXPECT_TRUE(JointFaults(fighter->transform()).empty()) << "a new name is no fault";

  engine::Destroy(hand->gameObject()->GetComponent<engine::PoseJoint>());
  engine.RunFrames(1);
  EXPECT_EQ(JointFaults(fighter->transform()), std::vector<std::string>{"Mitt: a shape without a joint"});
}

TEST(FighterPoses, EveryStateOfTheFightersControllerHasAPoseOfItsOwn) {
  const auto& loaded = content::LoadFighterController();
  ASSERT_TRUE(loaded.value.has_value()) << loaded.error;
  const engine::PoseLibrary& poses = content::FighterPoses();
  std::set<std::string> states;
  for (const auto& state : (*loaded.value)->states()) {
    states.insert(state.name);
    const auto keys = poses.OwnKeys(state.name);
    ASSERT_FALSE(keys.empty()) << state.name << " has no pose";
    EXPECT_EQ(keys.front().at, 0.0f) << state.name;
    EXPECT_EQ(keys.back().at, 1.0f) << state.name;
    for (size_t k = 1; k < keys.size(); ++k)
      EXPECT_LT(keys[k - 1].at, keys[k].at) << state.name << " key " << k;
  }
  for (const auto& [name, keys] : poses.states) EXPECT_TRUE(states.contains(name)) << name << " is no state";
  EXPECT_TRUE(states.contains(poses.fallback));
  for (const auto& family : poses.families) EXPECT_TRUE(states.contains(family.standIn)) << family.prefix;
}

}  // namespace
}  // namespace content_test
