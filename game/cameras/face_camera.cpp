#include "game/cameras/face_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/fighter/fight_camera.h"
#include "game/fighter/match_link.h"

namespace game {

void FaceCamera::Start() {
  localTrans = transform();
  if (mLookAt) return;
  if (const FightCamera* cam = RunningMatch() ? RunningMatch()->fightCamera() : nullptr) {
    mLookAt = cam->transform();
  } else if (engine::Camera* main = engine::Camera::main()) {
    mLookAt = main->transform();  // a scene without a match, such as the showcase
  }
}

void FaceCamera::Update() {
  if (!mLookAt || !localTrans) return;
  const engine::Vector3 at = localTrans->position();
  // Turned the way the camera looks. An orthographic camera looks the same way everywhere, and ours
  // ride on the fighters' own plane, where the line from the camera would lie in the plane.
  const engine::Camera* lens = mLookAt->gameObject()->GetComponent<engine::Camera>();
  const engine::Vector3 along = lens && lens->orthographic ? mLookAt->forward() : at - mLookAt->position();
  localTrans->LookAt(at + along);
  const engine::Vector3 e = localTrans->localEulerAngles();
  localTrans->SetLocalEulerAngles({0.0f, e.y, e.z});
}

}  // namespace game
