// The arena holds what flies at it: even a dash, the fastest thing in a fight, is stopped by every wall
// instead of passing through in one physics step. Each wall faces into the ring with its up along the
// fight plane's normal, the axis a stunned fighter's rebound turns about.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/arena.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/bounds.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::Vector3;

struct Flight {
  const char* wall;
  Vector3 velocity;
};

class ArenaWallTest : public ContentTest, public ::testing::WithParamInterface<Flight> {};

TEST_P(ArenaWallTest, AFighterFlyingAtDashSpeedStaysInside) {
  content::BuildArena();
  // A fighter's root: its solid box, flying free in the fight plane as a missed dash does.
  engine::GameObject* flyer = engine::CreateGameObject("Flyer");
  flyer->transform()->SetPosition({0, 0.5f * (content::kFloorHeight + content::kCeilingHeight), 0});
  auto* body = flyer->AddComponent<engine::Rigidbody>();
  body->useGravity = false;
  body->constraints =
      engine::RigidbodyConstraints::FreezePositionX | engine::RigidbodyConstraints::FreezeRotation;
  flyer->AddComponent<engine::BoxCollider>()->size = {3, 9, 3};
  for (int step = 0; step < 300; ++step) {  // the dash sets its velocity every step
    body->velocity = GetParam().velocity;
    engine.RunFrames(1);
  }
  const Vector3 at = flyer->transform()->position();
  EXPECT_GT(at.z, -content::kArenaHalfWidth);
  EXPECT_LT(at.z, content::kArenaHalfWidth);
  EXPECT_GT(at.y, content::kFloorHeight);
  EXPECT_LT(at.y, content::kCeilingHeight);
}

// About 4.2 a physics step is a dash's top speed; twice that leaves a margin.
INSTANTIATE_TEST_SUITE_P(Walls, ArenaWallTest,
                         ::testing::Values(Flight{"Left", {0, 0, -420}}, Flight{"Right", {0, 0, 420}},
                                           Flight{"Top", {0, 420, 0}}, Flight{"Bot", {0, -420, 0}},
                                           Flight{"Corner", {0, 300, -300}}),
                         [](const auto& info) { return std::string(info.param.wall); });

struct Facing {
  const char* wall;
  Vector3 inward;
  float innerFace;         // where its ring side lies, along `inward`'s axis
  float spanFrom, spanTo;  // the least it must cover across the ring
};

float Along(Vector3 v, Vector3 axis) { return std::fabs(axis.y) > 0.5f ? v.y : v.z; }

class ArenaWallFacingTest : public ContentTest, public ::testing::WithParamInterface<Facing> {};

TEST_P(ArenaWallFacingTest, FacesIntoTheRingWithItsUpAlongTheFightPlaneNormal) {
  const Facing& k = GetParam();
  const content::Arena arena = content::BuildArena();
  engine::Transform* wall = arena.root->transform()->Find(k.wall);
  ASSERT_NE(wall, nullptr);
  EXPECT_LT(Vector3::Distance(wall->up(), Vector3::right()), 1e-5f) << wall->up();
  EXPECT_LT(Vector3::Distance(wall->forward(), k.inward), 1e-5f) << wall->forward();

  // Turned, the box still lies where the fight needs it.
  const engine::Bounds box = wall->gameObject()->GetComponent<engine::BoxCollider>()->bounds();
  const bool ringAtMax = k.inward.y + k.inward.z > 0.0f;
  EXPECT_NEAR(Along(ringAtMax ? box.max() : box.min(), k.inward), k.innerFace, 1e-3f);
  const Vector3 across = std::fabs(k.inward.y) > 0.5f ? Vector3::forward() : Vector3::up();
  EXPECT_LE(Along(box.min(), across), k.spanFrom + 1e-3f);
  EXPECT_GE(Along(box.max(), across), k.spanTo - 1e-3f);
  EXPECT_LT(box.min().x, -10.0f) << "deep enough around the fight plane";
  EXPECT_GT(box.max().x, 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Walls, ArenaWallFacingTest,
                         ::testing::Values(Facing{"Left", Vector3::forward(), -content::kArenaHalfWidth,
                                                  content::kFloorHeight, content::kCeilingHeight},
                                           Facing{"Right", Vector3::back(), content::kArenaHalfWidth,
                                                  content::kFloorHeight, content::kCeilingHeight},
                                           Facing{"Top", Vector3::down(), content::kCeilingHeight,
                                                  -content::kArenaHalfWidth, content::kArenaHalfWidth},
                                           Facing{"Bot", Vector3::up(), content::kFloorHeight,
                                                  -content::kArenaHalfWidth, content::kArenaHalfWidth}),
                         [](const auto& info) { return std::string(info.param.wall); });

}  // namespace
}  // namespace content_test
