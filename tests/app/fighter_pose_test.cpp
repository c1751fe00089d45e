// The game's own fighters as the client draws them: every part follows the joint content tagged it
// with, so a part renamed in content is drawn exactly as before and a hand stays on its swinging arm.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/fighter_controller.h"
#include "content/fighter_model.h"
#include "content/fighter_palette.h"
#include "content/fighter_poses.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/renderable.h"
#include "platform/view/scene_view.h"
#include "tests/content/content_fixture.h"

namespace {

using engine::Transform;
using engine::Vector3;
using platform::Mat4;
using platform::SceneView;

// A matrix carries the local origin to its translation, which is where the part's centre is drawn.
Vector3 Centre(const Mat4& m) { return m.TransformPoint({}); }

// Builds one of the game's characters, holds its animator at a chosen moment and collects the
// matrices the client would draw it with, with or without the fighter poses.
class FighterPoseTest : public content_test::ContentTest {
 protected:
  // A copy of character `id`, its animator `seconds` into `state`.
  engine::Animator* Fighter(int id, const char* state, float seconds) {
    // `id` indexes the profiles, so it has to be below content::kCharacterCount. Play comes before
    // Step so that the time is spent in `state`; the animator is stepped directly, with no engine
    // frame in between.
    engine::GameObject* fighter = engine::CreateGameObject("Fighter");
    engine::GameObject* model = engine::CreateGameObject("Character", fighter->transform());
    auto* animator = model->AddComponent<engine::Animator>(content::LoadFighterController().value.value());
    content::BuildFighterBody(model->transform(), content::FighterProfiles()[static_cast<size_t>(id)].look,
                              id);
    animator->Play(state);
    animator->Step(seconds);
    return animator;
  }

  // With `posed` false the view gets no poses, which yields the parts at rest. Items of other
  // models are left out. The map is keyed by object and not by name, so its entries still match up
  // after a rename.
  static std::map<const engine::GameObject*, Mat4> Drawn(const engine::World& world,
                                                         const engine::Animator& model, bool posed) {
    SceneView view(0.0f, posed ? &content::FighterPoses() : nullptr);
    std::map<const engine::GameObject*, Mat4> drawn;
    for (const platform::DrawItem& item : view.Collect(world))
      if (item.animated == model.gameObject()) drawn[item.object] = item.model;
    return drawn;
  }
};

TEST_F(FighterPoseTest, RenamedPartsAreDrawnAsBefore) {
  engine::Animator* model = Fighter(0, "Attack2", 0.2f);
  const auto before = Drawn(engine.world(), *model, true);
  // An empty map would let the comparison loop below pass without checking a single part.
  ASSERT_FALSE(before.empty());
  int n = 0;
  content_test::ForEachInTree(model->transform(),
                              [&](Transform* t) { t->gameObject()->name = "Part" + std::to_string(n++); });
  const auto after = Drawn(engine.world(), *model, true);
  ASSERT_EQ(after.size(), before.size());
  // Equality is exact on purpose: nothing but the names changed between the two collections, so
  // the same arithmetic must give the same bits.
  for (const auto& [object, matrix] : before) {
    ASSERT_TRUE(after.contains(object));
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) EXPECT_EQ(after.at(object).at(r, c), matrix.at(r, c)) << object->name;
  }
}

// The left jab swings the left arm forward; the hand goes with it, on every character.
TEST_F(FighterPoseTest, AHandStaysOnItsSwingingArm) {
  for (int id = 0; id < content::kCharacterCount; ++id) {
    engine::Animator* model = Fighter(id, "Attack2", 0.2f);
    const engine::GameObject *arm = nullptr, *hand = nullptr;
    // Names serve here only to find the two parts.
    content_test::ForEachInTree(model->transform(), [&](Transform* t) {
      if (t->gameObject()->name == "ArmLeft") arm = t->gameObject();
      if (t->gameObject()->name == "HandLeft") hand = t->gameObject();
    });
    ASSERT_TRUE(arm && hand) << "character " << id;
    // Both maps are taken at the same animator time, so any difference between them comes from the
    // pose alone.
    const auto rest = Drawn(engine.world(), *model, false), posed = Drawn(engine.world(), *model, true);
    // Turning arm and hand about one shared pivot keeps the distance between their centres, so the
    // distance at rest is the one to expect in the swing.
    const float reach = (Centre(rest.at(hand)) - Centre(rest.at(arm))).magnitude();
    EXPECT_NEAR((Centre(posed.at(hand)) - Centre(posed.at(arm))).magnitude(), reach, 1e-3f)
        << "character " << id;
    // The distance check alone would also pass if nothing moved, so the hand must travel more than
    // half that distance too.
    EXPECT_GT((Centre(posed.at(hand)) - Centre(rest.at(hand))).magnitude(), 0.5f * reach)
        << "character " << id << ": the hand did not swing";
    // The animator is on the child "Character"; destroying its root takes the whole copy away
    // before the next character is built.
    engine::Destroy(model->transform()->root()->gameObject());
    engine.RunFrames(1);
  }
}

}  // namespace
