// What the 3D renderer draws this frame, read from the scene without changing it: every shown, enabled
// Renderable with its world matrix — moving bodies interpolated between the last two physics steps,
// the parts of animated models posed from their animator (pose_set.h) — and the camera's matrices.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/render/renderable.h"
#include "platform/view/camera_steps.h"
#include "platform/view/pose_set.h"
#include "platform/view/render_math.h"
#include "platform/view/surface_pattern.h"

namespace engine {
class Animator;
class Camera;
class Engine;
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace platform {

struct DrawItem {
  engine::PrimitiveType shape = engine::PrimitiveType::Cube;
  Mat4 model;
  bool mirrored = false;   // the matrix flips handedness: front faces wind the other way
  engine::Color color;     // the material's "_Color"
  engine::Color emission;  // its "_EmissionColor" (black without one)
  SurfacePattern pattern = SurfacePattern::None;  // what its "_MainTex" names
  engine::Vector2 patternOffset;                  // and where: the texture's offset and scale
  engine::Vector2 patternScale{1.0f, 1.0f};
  const engine::GameObject* object = nullptr;    // valid for the current frame only
  const engine::GameObject* animated = nullptr;  // the nearest object up the tree with an Animator
};

struct CameraView {
  Mat4 view;        // world to eye space (OpenGL's: looking down −z)
  Mat4 projection;  // eye to clip space
  Mat4 viewProjection;
  engine::Vector3 position, forward, up, right;
  engine::Color background{0.19f, 0.3f, 0.47f, 1.0f};
};

// The view through `camera` (a default orthographic view of the origin without one) on a screen of
// `aspect` width / height; `drawn` puts the camera elsewhere than its transform and size say.
CameraView ViewOf(const engine::Camera* camera, float aspect, std::optional<CameraPose> drawn = std::nullopt);

// The view through the main camera as this frame draws it: between its last two physics steps when
// the engine has a CameraSteps system (see camera_steps.h).
CameraView MainView(const engine::Engine& engine, float aspect);

// World matrices of this frame's transforms, each computed once.
class SceneView {
 public:
  // `interpolation` is how far time has run into the next physics step (Engine::physicsInterpolation());
  // `poses` poses the parts a PoseJoint marks (none: every model stands as built).
  explicit SceneView(float interpolation, const engine::PoseLibrary* poses = nullptr)
      : interpolation_(interpolation), poses_(poses) {}

  // Where `t` is drawn: its parents' drawn poses, rigid bodies between their last two steps, and
  // the pose of the animated model it belongs to.
  const Mat4& WorldMatrix(const engine::Transform& t);
  std::vector<DrawItem> Collect(const engine::World& world);

 private:
  struct Entry {
    Mat4 matrix;
    const engine::Animator* animator = nullptr;  // whose pose this subtree takes
    float hipHeight = 1.0f;                      // the pose's unit of body offset
    int joint = -1;                              // the joint whose turn this subtree already took
  };
  const Entry& Resolve(const engine::Transform& t);
  const Pose& PoseFor(const engine::Animator& animator);

  float interpolation_;
  const engine::PoseLibrary* poses_;
  std::unordered_map<const engine::Transform*, Entry> entries_;
  std::unordered_map<const engine::Animator*, Pose> posed_;
};

}  // namespace platform
