// The main camera as the last two physics steps left it, so the client draws it between them the way
// it draws moving bodies: a camera the game moves once per step then glides at any frame rate. A camera
// moved outside the steps (in Update, or snapped by a cinematic) is drawn where it is now.
#pragma once

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/math/quaternion.h"

namespace engine {
class Camera;
}

namespace platform {

struct CameraPose {
  engine::Vector3 position;
  engine::Quaternion rotation;
  float orthographicSize = 5.0f;
  bool operator==(const CameraPose&) const = default;
};

CameraPose LivePose(const engine::Camera& camera);

class CameraSteps : public engine::EngineSystem {
 public:
  void EndPhysicsStep() override;
  void EndFrame() override;
  void OnSceneLoaded() override { cameraId_ = 0; }

  // Where to draw `camera` when time has run `interpolation` (0..1) into the next physics step.
  CameraPose Drawn(const engine::Camera& camera, float interpolation) const;

 private:
  bool Tracks(const engine::Camera& camera) const;
  void StartOver(const engine::Camera& camera);

  std::uint64_t cameraId_ = 0;  // 0: none yet
  CameraPose previous_, current_;
};

}  // namespace platform
