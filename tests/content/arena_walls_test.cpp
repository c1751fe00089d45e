// The arena holds what flies at it: even a dash, the fastest thing in a fight, is stopped by every wall
// instead of passing through in one physics step.
#include <gtest/gtest.h>

#include <string>

#include "content/arena.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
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
  body->constraints = engine::RigidbodyConstraints::FreezePositionX | engine::RigidbodyConstraints::FreezeRotation;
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

}  // namespace
}  // namespace content_test
