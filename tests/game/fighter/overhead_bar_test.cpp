// The bar above a fighter drains toward the screen's left whichever way the fighter faces: the match
// turns its root and mirrors it across the fight plane, and the bar, turned to the camera, must not
// follow either into draining the other way.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/cameras/face_camera.h"
#include "game/fighter/overhead_bar.h"
#include "game/fighter/player.h"

namespace {

using engine::Vector3;

struct Facing {
  float yaw;     // the spawn marker's turn: 0 for the left side, 180 for the right
  float mirror;  // the root's x scale the facing sets
};

class OverheadBarTest : public ::testing::TestWithParam<Facing> {
 protected:
  engine::Engine engine;
};

TEST_P(OverheadBarTest, TheFillKeepsItsLeftEndAndShrinksWithHp) {
  constexpr float kWidth = 3.0f;
  engine::GameObject* cameraObject = engine::CreateGameObject("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform()->SetEulerAngles({0, -90, 0});  // the fight plane's camera: right is world +z
  cameraObject->AddComponent<engine::Camera>()->orthographic = true;

  engine::GameObject* root = engine::CreateGameObject("Fighter");
  root->transform()->SetPosition({-400, 46, 12});
  root->transform()->SetEulerAngles({0, GetParam().yaw, 0});
  root->transform()->SetLocalScale({GetParam().mirror, 1, 1});
  auto* fighter = root->AddComponent<game::Player>();
  fighter->maxHP = 400;
  fighter->hp = 100;

  engine::GameObject* tag = engine::CreateGameObject("Tag", root->transform());
  tag->transform()->SetLocalPosition({0, 10, 0});
  engine::GameObject* fill = engine::CreateGameObject("Fill", tag->transform());
  fill->transform()->SetLocalScale({kWidth, 0.5f, 0.2f});
  tag->AddComponent<game::FaceCamera>()->mLookAt = cameraObject->transform();
  auto* bar = tag->AddComponent<game::OverheadBar>();
  bar->fighter = fighter;
  bar->fill = fill->transform();
  bar->width = kWidth;
  engine.RunFrames(1);

  // Along the screen is world z here; the bar's full span is centred on the tag.
  const float barLeft = tag->transform()->position().z - 0.5f * kWidth;
  const float fillLeft = fill->transform()->TransformPoint({-0.5f, 0, 0}).z;
  const float fillRight = fill->transform()->TransformPoint({0.5f, 0, 0}).z;
  EXPECT_NEAR(std::min(fillLeft, fillRight), barLeft, 1e-3f);
  EXPECT_NEAR(std::max(fillLeft, fillRight), barLeft + 0.25f * kWidth, 1e-3f);

  fighter->hp = 0;
  engine.RunFrames(1);
  EXPECT_NEAR(fill->transform()->localScale().x, 0.0f, 1e-6f);
  fighter->hp = 400;
  engine.RunFrames(1);
  EXPECT_NEAR(
      fill->transform()->TransformPoint({0.5f, 0, 0}).z - fill->transform()->TransformPoint({-0.5f, 0, 0}).z,
      kWidth, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Facings, OverheadBarTest,
                         ::testing::Values(Facing{0, 1}, Facing{0, -1}, Facing{180, 1}, Facing{180, -1}));

}  // namespace
