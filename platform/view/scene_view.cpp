/*
 * Turns cameras, transforms and renderables into the matrices and draw list of one frame. Collect
 * goes through the enabled renderables and asks Resolve for each matrix; Resolve settles the
 * parent first and stores every result, so siblings share that work. Stored matrices and poses are
 * not refreshed, so a SceneView must be made anew for each frame. ViewOf and MainView build the
 * camera's side independently of that store.
 */
#include "platform/view/scene_view.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/pose_joint.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace platform {

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Half the height of a unit primitive along its y axis.
float HalfHeight(const engine::GameObject& go) {
  // An object without a Renderable has no height, which puts a pivot taken from it at its own
  // position.
  const auto* r = go.GetComponent<engine::Renderable>();
  if (!r) return 0.0f;
  switch (r->shape) {
    case engine::PrimitiveType::Capsule:
    case engine::PrimitiveType::Cylinder:
      return 1.0f;
    case engine::PrimitiveType::Plane:
      return 0.0f;
    default:
      return 0.5f;
  }
}

// Where a part turns, in its parent's space: the top (or bottom) end of the shape it hangs from.
Vector3 PivotOf(const Transform& shape, bool top) {
  // A capsule scaled to 0.5 in y reaches 0.5 from its centre. The result is in the shape's parent
  // space and Resolve uses it in the part's, so the two should share a parent.
  const float reach = HalfHeight(*shape.gameObject()) * shape.localScale().y * (top ? 1.0f : -1.0f);
  return shape.localPosition() + shape.localRotation() * Vector3{0.0f, reach, 0.0f};
}

}  // namespace

CameraView ViewOf(const engine::Camera* camera, float aspect, std::optional<CameraPose> drawn) {
  CameraView v;
  Vector3 position{0, 0, -10};
  Quaternion rotation;
  bool orthographic = true;
  float size = 5.0f, fov = 60.0f, nearPlane = 0.3f, farPlane = 1000.0f;
  if (camera) {
    const Transform* t = camera->transform();
    position = t->position();
    rotation = t->rotation();
    orthographic = camera->orthographic;
    size = camera->orthographicSize;
    fov = camera->fieldOfView;
    nearPlane = camera->nearClipPlane;
    farPlane = camera->farClipPlane;
    v.background = camera->backgroundColor;
    // Replaces position, rotation and size only; field of view and clip planes still come from the
    // camera.
    if (drawn) {
      position = drawn->position;
      rotation = drawn->rotation;
      size = drawn->orthographicSize;
    }
  }
  // Written as a negation so that NaN is caught along with zero and negative values.
  if (!(aspect > 0.0f)) aspect = 16.0f / 9.0f;
  v.position = position;
  v.forward = rotation * Vector3::forward();
  v.up = rotation * Vector3::up();
  v.right = rotation * Vector3::right();
  // The engine looks down +z; OpenGL's eye looks down −z.
  v.view = Mat4::Scale({1, 1, -1}) * Mat4::TRS(position, rotation, Vector3::one()).InverseRigid();
  if (orthographic) {
    v.projection = Mat4::Orthographic(size * aspect, size, nearPlane, farPlane);
  } else {
    // A perspective near plane of 0 would give every point the same depth.
    if (!(nearPlane > 0.0f)) nearPlane = 0.01f;
    v.projection = Mat4::Perspective(fov, aspect, nearPlane, farPlane);
  }
  v.viewProjection = v.projection * v.view;
  return v;
}

CameraView MainView(const engine::Engine& engine, float aspect) {
  const engine::Camera* camera = engine::Camera::main();
  const auto* steps = engine.GetSystem<CameraSteps>();
  if (!camera || !steps) return ViewOf(camera, aspect);
  return ViewOf(camera, aspect, steps->Drawn(*camera, engine.physicsInterpolation()));
}

// Dereferences poses_, so callers check it first, as Resolve does. Parts of one model share the
// pose worked out for the first of them.
const Pose& SceneView::PoseFor(const engine::Animator& animator) {
  auto it = posed_.find(&animator);
  if (it == posed_.end()) it = posed_.emplace(&animator, PoseOf(*poses_, animator)).first;
  return it->second;
}

const Mat4& SceneView::WorldMatrix(const Transform& t) { return Resolve(t).matrix; }

// Recurses up to the root, then stores the entry. An unordered_map keeps references to its
// elements valid as it grows, so the returned reference lasts as long as this SceneView.
const SceneView::Entry& SceneView::Resolve(const Transform& t) {
  if (auto it = entries_.find(&t); it != entries_.end()) return it->second;

  Entry e;
  Mat4 parent;
  if (const Transform* p = t.parent()) {
    const Entry& pe = Resolve(*p);
    parent = pe.matrix;
    e.animator = pe.animator;
    e.hipHeight = pe.hipHeight;
    e.joint = pe.joint;
  }
  const engine::GameObject& go = *t.gameObject();
  Vector3 position = t.localPosition();
  Quaternion rotation = t.localRotation();
  Mat4 around;  // a limb's turn about its joint, in the parent's space

  // A part is posed only below its animator's object, and only if its parent chain has not just
  // taken the same joint; otherwise nested parts of one limb would turn twice.
  const auto* tag = go.GetComponent<engine::PoseJoint>();
  if (poses_ && tag && e.animator && e.animator->gameObject() != &go && tag->joint != e.joint &&
      tag->joint >= 0 && tag->joint < engine::kMaxPoseJoints) {
    const Pose& pose = PoseFor(*e.animator);
    const Quaternion& turn = pose.turns[static_cast<size_t>(tag->joint)];
    e.joint = tag->joint;
    if (tag->lifts) {
      // The rest height sets the unit of the lift: at y = 0.9 a lift of 0.1 moves the part 0.09.
      // Near zero the inherited height stays, so the lift is not lost.
      if (std::fabs(position.y) > 1e-3f) e.hipHeight = std::fabs(position.y);
      position += pose.lift * e.hipHeight;
    }
    if (const Transform* pivot = tag->pivot.get()) {
      const Vector3 at = PivotOf(*pivot, tag->pivotAtTop);
      // Read right to left: bring the joint to the origin, turn, put it back. The joint itself
      // stays where it was.
      around = Mat4::Translation(at) * Mat4::Rotation(turn) * Mat4::Translation(at * -1.0f);
    } else {
      // With no pivot the part turns about its own origin, in its parent's axes, after its rest
      // rotation.
      rotation = turn * rotation;
    }
  }
  // Comes after the posing step, so an object with both components is itself posed by the outer
  // model while its children follow its own animator.
  if (const auto* animator = go.GetComponent<engine::Animator>()) {
    e.animator = animator;
    e.joint = -1;  // a model of its own: its parts take its poses from the start
  }

  // The limb's turn sits between parent and local placement because its pivot is given in the
  // parent's space.
  e.matrix = parent * around * Mat4::TRS(position, rotation, t.localScale());

  // A body drawn between its last two steps: move the whole subtree by the difference between where
  // the step left it and where it is drawn.
  if (const auto* body = go.GetComponent<engine::Rigidbody>(); body && body->isActiveAndEnabled()) {
    const Vector3 drawnAt = body->InterpolatedPosition(interpolation_);
    const Quaternion drawnTurn = body->InterpolatedRotation(interpolation_);
    const Vector3 now{e.matrix.at(0, 3), e.matrix.at(1, 3), e.matrix.at(2, 3)};
    // The turn that leads from the stepped rotation to the drawn one.
    const Quaternion delta = drawnTurn * Quaternion::Inverse(body->rotation());
    // Turns about the body's own position, then shifts: a body stepped to x = 2 but drawn at 1.5
    // moves by −0.5. Children multiply onto this stored matrix, so they follow.
    e.matrix = Mat4::Translation(now + (drawnAt - body->position())) * Mat4::Rotation(delta) *
               Mat4::Translation(now * -1.0f) * e.matrix;
  }
  return entries_.emplace(&t, e).first->second;
}

std::vector<DrawItem> SceneView::Collect(const engine::World&) {
  std::vector<DrawItem> items;
  for (const engine::Renderable* r : engine::EnabledRegistry<engine::Renderable>::All()) {
    const Entry& e = Resolve(*r->transform());
    const float det = e.matrix.Determinant3();
    // NaN and infinite matrices are dropped here too, before they reach the draw list.
    if (det == 0.0f || !std::isfinite(det)) continue;  // squashed flat: nothing to see
    DrawItem item;
    item.shape = r->shape;
    item.model = e.matrix;
    item.mirrored = det < 0.0f;
    if (const engine::Material* m = r->sharedMaterial.get()) {
      item.color = m->color();
      item.emission = m->GetColor("_EmissionColor");
      item.pattern = PatternOf(m->GetTexture("_MainTex"));
      item.patternOffset = m->GetTextureOffset("_MainTex");
      item.patternScale = m->GetTextureScale("_MainTex");
    } else {
      item.color = engine::Color(0.8f, 0.8f, 0.8f, 1.0f);
      item.emission = engine::Color::black();
    }
    item.object = r->gameObject();
    item.animated = e.animator ? e.animator->gameObject() : nullptr;
    items.push_back(item);
  }
  return items;
}

}  // namespace platform
