// The showcase camera's marker: midway between the two fighters along the screen, as low as keeps both
// in sight, eased, and held where the view stays inside the ring for the camera's current size.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/cameras/pair_framing.h"

namespace {

using engine::Vector3;

// The ring: walls at z ±114, floor and ceiling at y 29 and 91.
constexpr engine::Vector2 kMin{-114, 29};
constexpr engine::Vector2 kMax{114, 91};
constexpr float kAspect = 16.0f / 9.0f;

class PairFramingTest : public ::testing::Test {
 protected:
  PairFramingTest() {
    a = engine::CreateGameObject("Fighter1")->transform();
    b = engine::CreateGameObject("Fighter2")->transform();
    lens = engine::CreateGameObject("Camera")->AddComponent<engine::Camera>();
    lens->orthographic = true;
    lens->aspect = kAspect;
    // As in the showcase, a child of the first fighter's stand-in.
    marker = engine::CreateGameObject("PositionCamera", a)->AddComponent<game::PairFraming>();
    marker->a = a;
    marker->b = b;
    marker->lens = lens;
    marker->boundsMin = kMin;
    marker->boundsMax = kMax;
  }
  void Place(Vector3 pa, Vector3 pb) {
    a->SetPosition(pa);
    b->SetPosition(pb);
  }

  engine::Engine engine;
  engine::Transform* a = nullptr;
  engine::Transform* b = nullptr;
  engine::Camera* lens = nullptr;
  game::PairFraming* marker = nullptr;
};

void ExpectNear(Vector3 got, Vector3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.z, want.z, 1e-3f);
}

struct GoalCase {
  const char* what;
  Vector3 a, b;
  float size;
  Vector3 goal;
};

TEST_F(PairFramingTest, TheViewSitsAsLowAsShowsBothAndStaysInsideTheRing) {
  // Each target is kept in sight with the headroom of 8 above and below it.
  const GoalCase cases[] = {
      {"low: on the floor, midway along", {-400, 40, -10}, {-400, 44, 30}, 20, {-400, 29 + 20, 10}},
      {"one flies up: only as high as it must", {0, 40, 0}, {0, 64, 10}, 20, {0, 64 + 8 - 20, 5}},
      {"too far apart for one view: between them", {0, 35, 0}, {0, 85, 0}, 20, {0, 60, 0}},
      {"high: held below the ceiling", {0, 86, 0}, {0, 88, 10}, 20, {0, 91 - 20, 5}},
      {"by the right wall", {0, 40, 110}, {0, 40, 100}, 20, {0, 29 + 20, 114 - 20 * kAspect}},
      {"by the left wall, wide", {0, 60, -110}, {0, 60, -80}, 32, {0, 60, -114 + 32 * kAspect}},
      {"a view taller than the ring is centred on it", {0, 35, 0}, {0, 40, 0}, 32, {0, 60, 0}},
  };
  for (const GoalCase& c : cases) {
    SCOPED_TRACE(c.what);
    Place(c.a, c.b);
    lens->orthographicSize = c.size;
    ExpectNear(marker->Goal(), c.goal);
  }
}

TEST_F(PairFramingTest, StartsOnTheGoalThenEasesTowardIt) {
  lens->orthographicSize = 20;
  Place({-400, 50, -10}, {-400, 58, 30});
  engine.RunFrames(1);
  ExpectNear(marker->transform()->position(), {-400, 49, 10});

  Place({-400, 50, 10}, {-400, 58, 50});  // the goal moves 20 along the screen
  engine.RunFrames(1);
  const float z = marker->transform()->position().z;
  EXPECT_GT(z, 10.0f);
  EXPECT_LT(z, 30.0f) << "eased, not jumped";
  engine.RunFrames(120);
  ExpectNear(marker->transform()->position(), {-400, 49, 30});
}

}  // namespace
