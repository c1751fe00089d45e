// Labels above a fighter turn to the camera and stay upright, whatever the fighter's own turn.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/cameras/face_camera.h"

namespace {

using engine::Vector3;

struct FaceCase {
  bool orthographic;
  Vector3 cameraPosition;
  Vector3 cameraEuler;
  Vector3 facing;  // the label's forward afterwards
};

class FaceCameraTest : public ::testing::TestWithParam<FaceCase> {
 protected:
  engine::Engine engine;
};

TEST_P(FaceCameraTest, LabelsFaceTheWayTheCameraLooksAndStayUpright) {
  const FaceCase& c = GetParam();
  engine::GameObject* cameraObject = engine::CreateGameObject("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform()->SetPosition(c.cameraPosition);
  cameraObject->transform()->SetEulerAngles(c.cameraEuler);
  cameraObject->AddComponent<engine::Camera>()->orthographic = c.orthographic;

  engine::GameObject* fighter = engine::CreateGameObject("Fighter");
  fighter->transform()->SetPosition({0, 0, 0});
  fighter->transform()->SetEulerAngles({0, 130, 0});
  engine::GameObject* label = engine::CreateGameObject("Label", fighter->transform());
  label->transform()->SetLocalPosition({0, 0, 0});
  auto* face = label->AddComponent<game::FaceCamera>();
  engine.RunFrames(2);

  EXPECT_EQ(face->mLookAt.get(), cameraObject->transform());
  const Vector3 forward = label->transform()->forward();
  EXPECT_NEAR(forward.x, c.facing.x, 1e-4f);
  EXPECT_NEAR(forward.y, c.facing.y, 1e-4f);
  EXPECT_NEAR(forward.z, c.facing.z, 1e-4f);
  EXPECT_NEAR(label->transform()->localEulerAngles().x, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cameras, FaceCameraTest,
                         ::testing::Values(
                             // The fight camera: orthographic, on the fighters' plane, looking along −x.
                             FaceCase{true, {0, 5, 30}, {0, -90, 0}, {-1, 0, 0}},
                             // A perspective camera above and to the side: turned away from it, tilt dropped.
                             FaceCase{false, {10, 10, 0}, {0, 0, 0}, {-1, 0, 0}},
                             FaceCase{false, {0, 0, 10}, {0, 0, 0}, {0, 0, -1}}));

}  // namespace
