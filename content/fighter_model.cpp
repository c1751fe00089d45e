/*
 * Builds a fighter's figure from primitive shapes and tags its parts with the joints that the pose
 * keys turn. BuildFighterBody derives the materials and measures from the look, then sets a Body
 * node at hip height with a Chest node under it. Torso, head and arms hang from the chest and the
 * legs from the body, so a chest turn carries the arms and head along but leaves the legs alone.
 * Positions inside the builders are relative to those two nodes, not to the ground.
 */
#include "content/fighter_model.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/fighter_palette.h"
#include "content/fighter_poses.h"
#include "content/scene_parts.h"
#include "engine/anim/pose_joint.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"

namespace content {

namespace {

using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

// Tags a part with the joint it belongs to; the joint turns about the top (or bottom) of `pivot`, or
// about the part's own origin without one.
engine::GameObject* Joint(engine::GameObject* part, FighterJoint joint, engine::GameObject* pivot = nullptr,
                          bool pivotAtTop = true) {
  auto* tag = part->AddComponent<engine::PoseJoint>();
  // ToEngine stores a key's turns through the same JointIndex, which is how a tagged part and its
  // pose value meet.
  tag->joint = JointIndex(joint);
  tag->pivot = pivot ? pivot->transform() : nullptr;
  tag->pivotAtTop = pivotAtTop;
  return part;
}

struct Materials {
  std::shared_ptr<engine::Material> primary, secondary, accent, skin;
};

// Shares of the height: legs, hips to shoulders, head.
struct Proportions {
  // With the default height of 9 this gives legs 4.05, torso 2.97 and head 1.53. Depth is half the
  // shoulder width but at least 1.2, so the floor applies to shoulders narrower than 2.4.
  float legs, torso, head, depth;
  explicit Proportions(const FighterLook& look)
      : legs(0.45f * look.height),
        torso(0.33f * look.height),
        head(0.17f * look.height),
        depth(std::max(1.2f, 0.5f * look.shoulderWidth)) {}
};

void BuildHead(Transform* chest, const FighterLook& look, const Proportions& p, const Materials& m) {
  const float h = p.head;
  const Vector3 centre{0.0f, 0.42f * p.torso + 0.02f * look.height + 0.5f * h, 0.0f};
  // onHead captures this by reference, so a case must set it before hanging anything on the head;
  // a part tagged while it is still null would turn about its own origin instead of the neck.
  engine::GameObject* head = nullptr;
  // The head and what sits on it turn about the neck, the bottom of the head.
  auto onHead = [&](engine::GameObject* part) { Joint(part, FighterJoint::Head, head, false); };
  switch (look.head) {
    case HeadShape::Round:
      head = Shape("Head", chest, PrimitiveType::Sphere, m.skin, centre, {h, h, h});
      break;
    case HeadShape::Block:
      head = Shape("Head", chest, PrimitiveType::Cube, m.skin, centre, {0.9f * h, h, 0.9f * h});
      break;
    case HeadShape::Long:
      // A capsule is two units tall at scale one, so this head is 1.3 h tall. Raising its centre
      // by 0.15 h keeps the bottom at 0.5 h below `centre`, the same neck height as the round
      // head.
      head = Shape("Head", chest, PrimitiveType::Capsule, m.skin, centre + Vector3{0, 0.15f * h, 0},
                   {0.8f * h, 0.65f * h, 0.8f * h});
      break;
    case HeadShape::Crested:
      head = Shape("Head", chest, PrimitiveType::Sphere, m.skin, centre, {h, h, h});
      onHead(Shape("Crest", chest, PrimitiveType::Cube, m.accent, centre + Vector3{0, 0.55f * h, -0.05f * h},
                   {0.15f * h, 0.5f * h, 1.1f * h}));
      break;
    case HeadShape::Horned:
      head = Shape("Head", chest, PrimitiveType::Sphere, m.skin, centre, {h, h, h});
      for (float side : {-1.0f, 1.0f})
        onHead(Shape(side < 0 ? "HornLeft" : "HornRight", chest, PrimitiveType::Cylinder, m.accent,
                     centre + Vector3{0.35f * h * side, 0.55f * h, 0}, {0.15f * h, 0.3f * h, 0.15f * h},
                     {0, 0, -25.0f * side}));
      break;
  }
  onHead(head);
  // Eyes on the face side, so the facing reads at a glance.
  onHead(Shape("Visor", chest, PrimitiveType::Cube, m.accent, centre + Vector3{0, 0.08f * h, 0.45f * h},
               {0.6f * h, 0.12f * h, 0.1f * h}));
}

void BuildUpperBody(Transform* chest, const FighterLook& look, const Proportions& p, const Materials& m) {
  const float w = look.shoulderWidth, t = look.limbThickness, arm = 0.38f * look.height;
  const float shoulderY = 0.4f * p.torso;  // the chest node sits at 60 % of the torso
  // Measured from the hips, the box runs from 15 % to 100 % of the torso, so its top meets the
  // shoulder line.
  Joint(Shape("Torso", chest, PrimitiveType::Cube, m.primary, {0, -0.025f * p.torso, 0},
              {w, 0.85f * p.torso, p.depth}),
        FighterJoint::Chest);
  Joint(Shape("Emblem", chest, PrimitiveType::Cube, m.accent, {0, 0.12f * p.torso, 0.5f * p.depth + 0.05f},
              {0.3f * w, 0.3f * w, 0.1f}),
        FighterJoint::Chest);
  BuildHead(chest, look, p, m);
  for (float side : {-1.0f, 1.0f}) {
    // Half the torso plus half the arm, so the arm's inner side just touches the torso: 1.3 + 0.4
    // = 1.7 with the default look.
    const float x = side * (0.5f * w + 0.5f * t);
    const bool left = side < 0;
    const FighterJoint joint = left ? FighterJoint::ArmLeft : FighterJoint::ArmRight;
    // Arm and hand turn about the shoulder, the top of the arm.
    engine::GameObject* limb = Shape(left ? "ArmLeft" : "ArmRight", chest, PrimitiveType::Capsule, m.primary,
                                     {x, shoulderY - 0.5f * arm, 0}, {t, 0.5f * arm, t});
    Joint(limb, joint, limb);
    Joint(Shape(left ? "HandLeft" : "HandRight", chest, PrimitiveType::Sphere, m.accent,
                {x, shoulderY - arm - 0.3f * t, 0}, Vector3::one() * (1.3f * t)),
          joint, limb);
  }
}

void BuildLowerBody(Transform* body, const FighterLook& look, const Proportions& p, const Materials& m) {
  const float w = look.shoulderWidth, t = 1.15f * look.limbThickness;
  Joint(Shape("Hips", body, PrimitiveType::Cube, m.secondary, {0, 0.08f * p.torso, 0},
              {0.85f * w, 0.25f * p.torso, p.depth}),
        FighterJoint::Body);
  // Covers 16 % to 24 % of the torso, over the place where the hips end at 20.5 %. It is slightly
  // deeper than the torso, so it shows in front and behind.
  Joint(Shape("Belt", body, PrimitiveType::Cube, m.accent, {0, 0.2f * p.torso, 0},
              {0.9f * w, 0.08f * p.torso, 1.05f * p.depth}),
        FighterJoint::Body);
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * 0.25f * w;
    const bool left = side < 0;
    const FighterJoint joint = left ? FighterJoint::LegLeft : FighterJoint::LegRight;
    // Leg and foot turn about the hip, the top of the leg.
    engine::GameObject* limb = Shape(left ? "LegLeft" : "LegRight", body, PrimitiveType::Capsule, m.secondary,
                                     {x, -0.5f * p.legs, 0}, {t, 0.5f * p.legs, t});
    Joint(limb, joint, limb);
    // The centre sits half the foot's height above the leg's end, which puts the sole at -legs,
    // level with the model's origin. The forward offset makes the toes reach further than the
    // heel.
    Joint(Shape(left ? "FootLeft" : "FootRight", body, PrimitiveType::Cube, m.accent,
                {x, -p.legs + 0.3f * t, 0.35f * t}, {1.1f * t, 0.6f * t, 2.0f * t}),
          joint, limb);
  }
}

}  // namespace

engine::GameObject* BuildFighterBody(Transform* model, const FighterLook& look, int id) {
  const std::string name = FighterName(id);
  const Materials m{SolidMaterial(name + "_Primary", look.primary),
                    SolidMaterial(name + "_Secondary", look.secondary),
                    SolidMaterial(name + "_Accent", look.accent), SolidMaterial(name + "_Skin", look.skin)};
  const Proportions p(look);
  engine::GameObject* body = Node("Body", model, {0, p.legs, 0});  // the hips
  Joint(body, FighterJoint::Body)->GetComponent<engine::PoseJoint>()->lifts = true;
  // Created before the lower body so that it stays the first child of Body; building the hips
  // first would hand the camera the wrong node.
  engine::GameObject* chest =
      Joint(Node("Chest", body->transform(), {0, 0.6f * p.torso, 0}), FighterJoint::Chest);
  BuildUpperBody(chest->transform(), look, p, m);
  BuildLowerBody(body->transform(), look, p, m);
  return body;
}

}  // namespace content
