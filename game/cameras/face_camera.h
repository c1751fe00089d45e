// FaceCamera: keeps a label or bar above a fighter turned toward the fight camera, upright.
//
// For any name, health bar or marker drawn above a fighter: make it a child of the fighter's root
// object (not of "BodyBox" or "Model", which turn with the fighter), place it with its local position
// only, and add this component. It takes the camera when it starts: mLookAt if the scene set it (the
// showcase does), else the match controller's fight camera, else the main camera. Each frame it then
// overwrites the object's rotation: facing the way the camera looks (along the camera's forward for
// an orthographic camera, away from the camera for a perspective one), with no tilt (local x 0), so a
// flat quad or text is seen face on. The front of the label is its −z side, the one facing the camera.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class FaceCamera : public engine::Behaviour<FaceCamera> {
 public:
  bool ViewOnly() const override { return true; }
  engine::Ref<engine::Transform> mLookAt;  // the camera faced; the scene's, else the fight camera
  engine::Ref<engine::Transform> localTrans;
  engine::Ref<engine::Camera> temp;  // not read

  void Start() override;
  void Update() override;
};

}  // namespace game
