// Shared by the client's tests: vector comparisons and a fighter-shaped model like the content builds
// (an animated "Character" whose "Body" holds "Chest" and the legs, the chest the head and arms), its
// parts tagged with the fighter's joints.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/fighter_poses.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/pose_joint.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"

namespace client_test {

// Compares each component on its own, so the tolerance bounds x, y and z separately and not the
// distance between the points. A failure prints both whole vectors.
inline void ExpectNear(engine::Vector3 a, engine::Vector3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance) << a << " vs " << b;
  EXPECT_NEAR(a.y, b.y, tolerance) << a << " vs " << b;
  EXPECT_NEAR(a.z, b.z, tolerance) << a << " vs " << b;
}

// There are no transitions or parameters, so the data gives no route out of "Idle"; a test that
// wants another state has to play it by name.
inline constexpr const char* kControllerJson = R"({
  "parameters": [],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1.0, "loop": true},
    {"name": "Attack1", "length": 0.45, "loop": false},
    {"name": "Attack3", "length": 0.45, "loop": false},
    {"name": "Guard", "length": 0.5, "loop": true},
    {"name": "Death", "length": 1.2, "loop": false}
  ],
  "transitions": []
})";

// Parsed on the first call and then shared by every fighter; the pointer is to const, so one test
// cannot change the states under another.
inline std::shared_ptr<const engine::AnimatorController> Controller() {
  static const auto controller =
      engine::AnimatorController::Parse(kControllerJson, "test.json").value.value();
  return controller;
}

// Position and scale are local to `parent`; a null parent makes a root object.
inline engine::GameObject* Place(const std::string& name, engine::Transform* parent, engine::Vector3 at,
                                 engine::Vector3 scale = engine::Vector3::one()) {
  engine::GameObject* go = engine::CreateGameObject(name, parent);
  go->transform()->SetLocalPosition(at);
  go->transform()->SetLocalScale(scale);
  return go;
}

// The size goes into the limb's own scale, which any child would inherit. That is why BuildFighter
// hangs a hand beside its arm under the chest and not under the arm, where it would be stretched.
// Each limb gets a material of its own, named after it.
inline engine::GameObject* Limb(const std::string& name, engine::Transform* parent,
                                engine::PrimitiveType shape, engine::Vector3 at, engine::Vector3 size) {
  engine::GameObject* go = Place(name, parent, at, size);
  auto* r = go->AddComponent<engine::Renderable>();
  r->shape = shape;
  r->sharedMaterial = std::make_shared<engine::Material>(name);
  return go;
}

// Without a `pivot` the joint's pivot stays null. Parts that must turn together are given the same
// joint and the same pivot object. Returns `part` so that a call can wrap Place or Limb.
inline engine::GameObject* Tag(engine::GameObject* part, content::FighterJoint joint,
                               engine::GameObject* pivot = nullptr, bool pivotAtTop = true) {
  auto* tag = part->AddComponent<engine::PoseJoint>();
  tag->joint = content::JointIndex(joint);
  tag->pivot = pivot ? pivot->transform() : nullptr;
  tag->pivotAtTop = pivotAtTop;
  return part;
}

// Plain pointers into the object tree: they own nothing and are valid only while the fighter's
// objects exist. Of the paired limbs, just the right ones are kept.
struct Fighter {
  engine::GameObject* root;
  engine::Animator* animator;
  engine::Transform* shoulderRight;  // "ArmRight"
  engine::Transform* handRight;
  engine::Transform* hipRight;  // "LegRight"
  engine::Transform* footRight;
  engine::Transform* head;
};

// Hips 4 up, arms 3 long hanging from the shoulders at chest height, facing +z.
inline Fighter BuildFighter(engine::Vector3 at, engine::Vector3 rootScale = engine::Vector3::one()) {
  using engine::PrimitiveType;
  Fighter f{};
  f.root = Place("Fighter", nullptr, at, rootScale);
  engine::GameObject* model = Place("Character", f.root->transform(), {});
  // The animator sits on the child, while `at` and `rootScale` apply to the root above it.
  f.animator = model->AddComponent<engine::Animator>(Controller());
  using content::FighterJoint;
  // Offsets add up through the parents: the hips are at 4, the chest at 4 + 2 = 6 and the head's
  // centre at 6 + 2 = 8, before the root's position and scale.
  engine::GameObject* hips = Tag(Place("Body", model->transform(), {0, 4, 0}), FighterJoint::Body);
  hips->GetComponent<engine::PoseJoint>()->lifts = true;
  engine::Transform* body = hips->transform();
  engine::Transform* chest = Tag(Place("Chest", body, {0, 2, 0}), FighterJoint::Chest)->transform();
  Tag(Limb("Torso", chest, PrimitiveType::Cube, {0, 0, 0}, {2, 2.5f, 1}), FighterJoint::Chest);
  engine::GameObject* head = Limb("Head", chest, PrimitiveType::Sphere, {0, 2, 0}, {1.4f, 1.4f, 1.4f});
  f.head = Tag(head, FighterJoint::Head, head, false)->transform();
  // The two sides differ only in the sign of x; with the model facing +z, the right side is +x.
  for (float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    // The arm's centre is half a unit below the chest and its half length is 1.5, so it spans
    // heights 7 down to 4. The hand's centre at 6 - 2.2 = 3.8 sits just past its lower end.
    auto* arm = Limb(left ? "ArmLeft" : "ArmRight", chest, PrimitiveType::Capsule, {1.3f * side, -0.5f, 0},
                     {0.6f, 1.5f, 0.6f});
    auto* hand = Limb(left ? "HandLeft" : "HandRight", chest, PrimitiveType::Sphere, {1.3f * side, -2.2f, 0},
                      {0.7f, 0.7f, 0.7f});
    auto* leg = Limb(left ? "LegLeft" : "LegRight", body, PrimitiveType::Capsule, {0.6f * side, -2, 0},
                     {0.8f, 2, 0.8f});
    // 4 - 3.8 puts the foot's centre at 0.2, half its own height of 0.4, so the sole rests at the
    // root's height.
    auto* foot = Limb(left ? "FootLeft" : "FootRight", body, PrimitiveType::Cube, {0.6f * side, -3.8f, 0.3f},
                      {0.8f, 0.4f, 1.4f});
    const FighterJoint armJoint = left ? FighterJoint::ArmLeft : FighterJoint::ArmRight;
    const FighterJoint legJoint = left ? FighterJoint::LegLeft : FighterJoint::LegRight;
    // The hand takes the arm's joint and pivot, and the foot the leg's, so each pair turns about
    // one point although the two are siblings.
    Tag(arm, armJoint, arm);
    Tag(hand, armJoint, arm);
    Tag(leg, legJoint, leg);
    Tag(foot, legJoint, leg);
    if (!left) {
      f.shoulderRight = arm->transform();
      f.handRight = hand->transform();
      f.hipRight = leg->transform();
      f.footRight = foot->transform();
    }
  }
  return f;
}

}  // namespace client_test
