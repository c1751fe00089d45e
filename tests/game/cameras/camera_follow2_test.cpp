// The showcase camera: two fighters under a stage turned like the fight plane (its local x runs along
// world z), so their local positions are what the central box is measured in.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/cameras/camera_follow2.h"

namespace {

using engine::Transform;
using engine::Vector3;
using game::CameraFollow2;

// Moves two fighters in stage-local coordinates, lets the engine run and reads the camera's size
// or position. The view settles on 20 for close fighters inside the central box and on 32 when
// they are far apart or one leaves the box. Several tests write a size of 5 into the lens by hand:
// if it is still there a second later, no zoom was started again.
const Vector3 kCameraStart{0, 60, 0};

class CameraFollow2Test : public ::testing::Test {
 protected:
  CameraFollow2Test() {
    // A fixed seed makes the random drift the same on every run.
    engine::Random::InitState(11);
    Transform* stage = engine::CreateGameObject("Stage")->transform();
    stage->SetPosition({0, 60, 0});
    stage->SetEulerAngles({0, -90, 0});
    p1 = engine::CreateGameObject("Fighter1", stage)->transform();
    p2 = engine::CreateGameObject("Fighter2", stage)->transform();
    marker = engine::CreateGameObject("PositionCamera", p1)->transform();
    marker->SetLocalPosition({3, 4, 0});
    engine::GameObject* go = engine::CreateGameObject("Showcase Camera");
    go->transform()->SetPosition(kCameraStart);
    go->transform()->SetEulerAngles({0, -90, 0});
    lens = go->AddComponent<engine::Camera>();
    lens->orthographic = true;
    // Lies between the two zoom sizes, so the first zoom in either direction changes it.
    lens->orthographicSize = 26.0f;
    cam = go->AddComponent<CameraFollow2>();
    cam->player1 = p1;
    cam->player2 = p2;
  }

  // Places both fighters (stage-local x, y) and lets the camera react for a second.
  void Place(float x1, float y1, float x2, float y2) {
    p1->SetLocalPosition({x1, y1, 0});
    p2->SetLocalPosition({x2, y2, 0});
    engine.RunFrames(60);
  }
  float Size() const { return lens->orthographicSize; }

  // Declared first, so it exists before the constructor's body creates objects in it.
  engine::Engine engine;
  Transform* p1 = nullptr;
  Transform* p2 = nullptr;
  Transform* marker = nullptr;
  engine::Camera* lens = nullptr;
  CameraFollow2* cam = nullptr;
};

TEST_F(CameraFollow2Test, LeavingTheBoxZoomsOutAndComingBackCloseZoomsIn) {
  Place(-15, 0, 15, 0);
  EXPECT_NEAR(Size(), 20.0f, 1e-3f);
  Place(13, 0, 43, 0);  // still 30 apart, one past the box's right edge
  EXPECT_NEAR(Size(), 32.0f, 1e-3f);
  // Both are back inside the box and 20 apart; the wide view has to end without the fighters being
  // centred.
  Place(10, 0, 30, 0);
  EXPECT_NEAR(Size(), 20.0f, 1e-3f);
}

struct BoxExitCase {
  float x1, y1, x2, y2;
};

class CameraFollow2BoxTest : public CameraFollow2Test, public ::testing::WithParamInterface<BoxExitCase> {};

TEST_P(CameraFollow2BoxTest, EveryEdgeOfTheBoxWidensTheView) {
  // Settles on the close view first, so that the 32 below can only come from leaving the box.
  Place(-10, 0, 10, 0);
  ASSERT_NEAR(Size(), 20.0f, 1e-3f);
  const BoxExitCase& c = GetParam();
  Place(c.x1, c.y1, c.x2, c.y2);
  EXPECT_NEAR(Size(), 32.0f, 1e-3f);
}

// One row for each edge: below, above, left and right. The fighters stay 19 or 13 apart, far less
// than the 30 that still counts as close, so distance cannot cause the zoom.
INSTANTIATE_TEST_SUITE_P(Edges, CameraFollow2BoxTest,
                         ::testing::Values(BoxExitCase{0, -19, 0, 0}, BoxExitCase{0, 0, 0, 19},
                                           BoxExitCase{-43, 0, -30, 0}, BoxExitCase{30, 0, 43, 0}));

TEST_F(CameraFollow2Test, FarApartZoomsOutOnceAndComingCloseZoomsInOnce) {
  // 33 apart but well inside the box, so the distance alone widens the view.
  Place(-16.5f, 0, 16.5f, 0);
  EXPECT_NEAR(Size(), 32.0f, 1e-3f);
  lens->orthographicSize = 5.0f;  // the zoom out is not started again while they stay apart
  Place(-16.5f, 0, 16.5f, 0);
  EXPECT_EQ(Size(), 5.0f);
  Place(-15, 0, 15, 0);
  EXPECT_NEAR(Size(), 20.0f, 1e-3f);
  lens->orthographicSize = 5.0f;
  Place(-14, 0, 14, 0);
  EXPECT_EQ(Size(), 5.0f);
}

TEST_F(CameraFollow2Test, CloseFightersOutsideTheBoxGetTheWideViewAtOnce) {
  Place(-10, 0, 10, 0);
  // Set directly, because Place would run a full second and hide a zoom that starts late.
  p1->SetLocalPosition({30, 0, 0});
  p2->SetLocalPosition({50, 0, 0});  // 20 apart, one outside
  engine.RunFrames(24);              // 0.4 s
  EXPECT_NEAR(Size(), 32.0f, 1e-3f);
  // Another second on the same spots: being only 20 apart must not pull the view back in.
  Place(30, 0, 50, 0);
  EXPECT_NEAR(Size(), 32.0f, 1e-3f);
}

TEST_F(CameraFollow2Test, TheDriftWandersWithinSevenOfTheStart) {
  float farthest = 0.0f;
  for (int second = 0; second < 400; ++second) {
    engine.RunFrames(60);
    const float away = Vector3::Distance(cam->transform()->position(), kCameraStart);
    ASSERT_LE(away, 7.0f + 1e-3f) << "after " << second << " s";
    farthest = std::max(farthest, away);
  }
  // A camera that never moved would pass the limit above, so some real drift is demanded as well.
  EXPECT_GT(farthest, 0.5f);
  EXPECT_EQ(cam->firstPosition, kCameraStart);
}

TEST_F(CameraFollow2Test, FollowingRidesOnTheFirstFightersMarker) {
  cam->isFollowTarget = true;
  Place(-15, 0, 15, 0);
  // The marker sits at (3, 4) from a fighter at stage-local -15, which puts both at world z -12
  // and height 64.
  EXPECT_EQ(cam->transform()->position(), marker->position());
}

}  // namespace
