// FaceCamera: keeps a label or bar above a fighter turned toward the fight camera, upright.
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
  engine::Ref<engine::Transform> mLookAt;  // the camera faced; the scene's, else the fight camera
  engine::Ref<engine::Transform> localTrans;
  engine::Ref<engine::Camera> temp;  // not read

  void Start() override;
  void Update() override;
};

}  // namespace game
