// The fight camera on a bare rig: two fighter roots on the fight plane (world y–z) with their camera
// anchors and the four-deep model chain, a camera looking along −x, no match controller.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math/mathf.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "game/cameras/camera_follow.h"
#include "game/fighter/player.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using game::CameraFollow;

// Builds a small rig, runs the engine for some seconds and compares the camera's size and position
// with values worked out from the anchors. Build has to come first in each test: it wires the
// camera to both fighters and runs the frame that starts it. Sizes are written for a scale of 1
// and multiplied by the scale the camera derives from the screen. Positions are eased, so they are
// checked after several seconds and within a tolerance. As in any such test, a lens size set by
// hand reveals whether a zoom starts again.
constexpr float kHeight = 52.0f;  // the camera's height limits and the anchors' height
constexpr float kFarReach = 18.0f;

class CameraFollowTest : public ::testing::Test {
 protected:
  CameraFollowTest() {
    // The fighters' start-up wants a match; these roots only need their death flag.
    oldSink = engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    engine.AddSystem<engine::InputSystem>();
  }
  // The log sink is global, so it goes back to what it was before the next test runs.
  ~CameraFollowTest() override { engine::Log::SetSink(oldSink); }

  // Builds the rig with the fighters at world z1 and z2 and runs the first frame.
  void Build(float z1, float z2, int screenWidth = 1920, int screenHeight = 1080) {
    engine::Input::SetScreenSize(screenWidth, screenHeight);
    GameObject* go = engine::CreateGameObject("Main Camera");
    go->transform()->SetPosition({0, kHeight, 0});
    go->transform()->SetEulerAngles({0, -90, 0});
    lens = go->AddComponent<engine::Camera>();
    lens->orthographic = true;
    lens->orthographicSize = 17.0f;
    cam = go->AddComponent<CameraFollow>();
    // Wide enough that only the framing decides where the camera goes.
    cam->minLimitZ0 = cam->minLimitZ1 = -1000.0f;
    cam->maxLimitZ0 = cam->maxLimitZ1 = 1000.0f;
    user = Fighter("User", z1);
    opponent = Fighter("Opponent", z2);
    Transform* u = user->transform();
    // Four first children down lead from Model to Chest, the node whose turn sways the camera.
    cam->target = u->GetChild(0)->GetChild(0)->GetChild(0)->GetChild(0);
    cam->player1 = u;
    cam->player2 = opponent->transform();
    cam->positionCameraNormal = u->Find("PositionCameraNormal");
    cam->positionCameraNormal2 = opponent->transform()->Find("PositionCameraNormal");
    // Both far anchors belong to the user, 18 to either side along z.
    cam->positionCameraFar1 = u->Find("PositionCameraFar1");
    cam->positionCameraFar2 = u->Find("PositionCameraFar2");
    // Starts the components, so the screen size and all references must be set by now.
    engine.RunFrames(1);
  }

  game::Player* Fighter(const std::string& name, float z) {
    GameObject* root = engine::CreateGameObject(name);
    root->transform()->SetPosition({0, 10, z});
    Transform* node = root->transform();
    // The chain comes before the anchors, so that child 0 of the root is Model and Build's walk
    // down reaches Chest.
    for (const char* link : {"Model", "Character", "Body", "Chest"})
      node = engine::CreateGameObject(link, node)->transform();
    for (auto [anchor, reach] : {std::pair{"PositionCameraNormal", 0.0f},
                                 {"PositionCameraFar1", kFarReach},
                                 {"PositionCameraFar2", -kFarReach}}) {
      Transform* a = engine::CreateGameObject(anchor, root->transform())->transform();
      // The root stands at height 10, so the anchor ends up at kHeight in the world.
      a->SetLocalPosition({0, kHeight - 10, reach});
      a->SetLocalEulerAngles({0, -90, 0});
    }
    return root->AddComponent<game::Player>();
  }

  // Rounds up to whole frames, so a wait is never shorter than asked.
  void Seconds(float s) { engine.RunFrames(static_cast<int>(std::ceil(s * 60.0f))); }
  void MoveTo(game::Player* p, float z) { p->transform()->SetPosition({0, 10, z}); }
  float AnchorZ(game::Player* p) { return p->transform()->Find("PositionCameraNormal")->position().z; }
  float CameraZ() { return cam->transform()->position().z; }
  float Size() { return lens->orthographicSize; }

  engine::Log::Sink oldSink;
  engine::Engine engine;
  engine::Camera* lens = nullptr;
  CameraFollow* cam = nullptr;
  game::Player* user = nullptr;
  game::Player* opponent = nullptr;
};

struct AspectCase {
  int width, height;
  float scale;
};

class CameraAspectTest : public CameraFollowTest, public ::testing::WithParamInterface<AspectCase> {};

// On a 1920 by 1080 screen the close size becomes 17 × 1.265464, about 21.5.
TEST_P(CameraAspectTest, NarrowScreensZoomOutUpToOnePointFiveSeven) {
  Build(-20, 20, GetParam().width, GetParam().height);
  EXPECT_NEAR(cam->scale, GetParam().scale, 1e-4f);
  Seconds(1.0f);
  EXPECT_NEAR(Size(), CameraFollow::kCloseSize * GetParam().scale, 1e-3f);
}

// The 4:3 screen gets the full 1.57 and 16:9 a value in between. The last two rows, about 2.22 and
// 3 wide, both give 1, so the scale does not fall below that.
INSTANTIATE_TEST_SUITE_P(Screens, CameraAspectTest,
                         ::testing::Values(AspectCase{1024, 768, 1.57f}, AspectCase{1920, 1080, 1.265464f},
                                           AspectCase{2400, 1080, 1.0f}, AspectCase{3000, 1000, 1.0f}));

struct DistanceCase {
  float distance;
  float size;
  const char* frames;  // "middle", "wide" (half way from the user's far anchor to the opponent) or "user"
};

class CameraDistanceTest : public CameraFollowTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(CameraDistanceTest, ZoomAndFramingFollowTheFightersDistance) {
  const DistanceCase& c = GetParam();
  Build(-c.distance / 2, c.distance / 2);
  Seconds(6.0f);
  EXPECT_NEAR(Size(), c.size * cam->scale, 1e-3f);
  const std::string frames = c.frames;
  // The fighters stand evenly about 0, so the middle is 0. At 81 the user's far anchor is at -40.5
  // + 18 = -22.5 and the opponent at 40.5, half way between them is 9. At 150 the camera stays on
  // the user at -75.
  const float expected = frames == "middle" ? 0.0f
                         : frames == "wide" ? (AnchorZ(user) + kFarReach + AnchorZ(opponent)) / 2
                                            : AnchorZ(user);
  EXPECT_NEAR(CameraZ(), expected, 0.2f);
  EXPECT_NEAR(cam->transform()->position().y, kHeight, 0.01f);
}

// 79 and 81 enclose the distance at which both zoom and framing change; 150 changes the framing
// again but keeps the size.
INSTANTIATE_TEST_SUITE_P(Distances, CameraDistanceTest,
                         ::testing::Values(DistanceCase{79, 17, "middle"}, DistanceCase{81, 28, "wide"},
                                           DistanceCase{150, 28, "user"}));

TEST_F(CameraFollowTest, EachZoomStartsOncePerCrossing) {
  Build(-39.5f, 39.5f);
  Seconds(1.0f);
  ASSERT_NEAR(Size(), 17 * cam->scale, 1e-3f);
  // Nothing re-applies the zoom while the fighters stay on one side of the threshold.
  lens->orthographicSize = 5.0f;
  Seconds(1.0f);
  EXPECT_EQ(Size(), 5.0f);

  // The opponent's step makes the distance 81, across the threshold; the step back to 39.5
  // restores 79 and must start the other zoom.
  MoveTo(opponent, 41.5f);
  Seconds(1.0f);
  EXPECT_NEAR(Size(), 28 * cam->scale, 1e-3f);
  lens->orthographicSize = 5.0f;
  Seconds(1.0f);
  EXPECT_EQ(Size(), 5.0f);

  MoveTo(opponent, 39.5f);
  Seconds(1.0f);
  EXPECT_NEAR(Size(), 17 * cam->scale, 1e-3f);
}

TEST_F(CameraFollowTest, TheZoomTakesAThirdOfASecondOfPhysicsTime) {
  Build(-39.5f, 39.5f);
  Seconds(1.0f);
  MoveTo(opponent, 41.5f);
  engine.RunFrames(6);  // 0.1 s: well on the way, not there
  EXPECT_GT(Size(), 17 * cam->scale + 0.1f);
  EXPECT_LT(Size(), 28 * cam->scale - 0.1f);
  // 24 frames in all are 0.4 s, past the third of a second, so the size has arrived.
  engine.RunFrames(18);  // 0.4 s in
  EXPECT_NEAR(Size(), 28 * cam->scale, 1e-3f);
}

TEST_F(CameraFollowTest, AfterACinematicTheCurrentZoomStartsAgain) {
  Build(-39.5f, 39.5f);
  Seconds(1.0f);
  cam->ZoomForCinematicOn(*user, 10);
  Seconds(1.0f);
  EXPECT_NEAR(Size(), 10 * cam->scale, 1e-3f);
  // The fighters are still 79 apart and cross no threshold, so the end of the cinematic itself has
  // to start the close zoom again.
  cam->isCinematic = false;
  Seconds(1.0f);
  EXPECT_NEAR(Size(), 17 * cam->scale, 1e-3f);
}

struct CinematicCase {
  float size;
  bool onUser;
  const char* frames;  // "caster" or "middle"
};

class CameraCinematicTest : public CameraFollowTest, public ::testing::WithParamInterface<CinematicCase> {};

TEST_P(CameraCinematicTest, SmallCinematicsFrameTheCasterWideOnesBothFighters) {
  const CinematicCase& c = GetParam();
  Build(-39.5f, 39.5f);
  Seconds(1.0f);
  game::Player* caster = c.onUser ? user : opponent;
  // Also raises isCinematic, which is still up six seconds later: the camera does not end a
  // cinematic by itself.
  cam->ZoomForCinematicOn(*caster, c.size);
  Seconds(6.0f);
  EXPECT_TRUE(cam->isCinematic);
  EXPECT_NEAR(Size(), c.size * cam->scale, 1e-3f);
  EXPECT_NEAR(CameraZ(), std::string(c.frames) == "caster" ? AnchorZ(caster) : 0.0f, 0.2f);
}

// The rows at 27.9 and 28 pin the limit: below 28 the caster is framed, from 28 on the middle
// between the fighters. Size 10 runs with either caster, so the framing cannot be tied to the
// user.
INSTANTIATE_TEST_SUITE_P(Sizes, CameraCinematicTest,
                         ::testing::Values(CinematicCase{10, true, "caster"},
                                           CinematicCase{10, false, "caster"},
                                           CinematicCase{27.9f, false, "caster"},
                                           CinematicCase{28, false, "middle"},
                                           CinematicCase{35, true, "middle"}));

TEST_F(CameraFollowTest, ASmallCinematicRightAfterAWideOneFramesItsCaster) {
  Build(-39.5f, 39.5f);
  Seconds(1.0f);
  cam->ZoomForCinematicOn(*user, 30);
  // Half a second leaves the camera in the wide framing of both fighters; the next call must
  // replace the framing and the caster as well as the size.
  Seconds(0.5f);
  cam->ZoomForCinematicOn(*opponent, 10);
  Seconds(6.0f);
  EXPECT_NEAR(CameraZ(), AnchorZ(opponent), 0.2f);
}

struct ClosingCase {
  bool userDies;
  bool opponentDies;
  bool framesUser;
};

class CameraClosingShotTest : public CameraFollowTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(CameraClosingShotTest, TheClosingShotCreepsInOnTheFallenFighter) {
  const ClosingCase& c = GetParam();
  Build(-39.5f, 39.5f);
  Seconds(1.0f);
  cam->ZoomForCinematicOn(*user, 10);  // a death can come in the middle of a cinematic
  user->isDeath = c.userDies;
  opponent->isDeath = c.opponentDies;
  cam->isEndGame = true;
  // Longer than the other waits, because this zoom creeps in slowly.
  Seconds(8.0f);
  EXPECT_NEAR(Size(), 11 * cam->scale, 0.01f);
  EXPECT_NEAR(CameraZ(), AnchorZ(c.framesUser ? user : opponent), 0.2f);
}

// With one death the camera goes to the fallen fighter, even when the cinematic was on the other
// one. When both have fallen it frames the opponent.
INSTANTIATE_TEST_SUITE_P(Deaths, CameraClosingShotTest,
                         ::testing::Values(ClosingCase{true, false, true}, ClosingCase{false, true, false},
                                           ClosingCase{true, true, false}));

TEST_F(CameraFollowTest, TheStopSwitchHoldsThePositionButNotTheZoom) {
  Build(-39.5f, 39.5f);
  Seconds(1.0f);
  cam->isStopCamera = true;
  const Vector3 before = cam->transform()->position();
  // The distance grows to 99.5, which calls for the wide zoom and for another framing; only the
  // zoom may follow.
  MoveTo(user, -60.0f);
  Seconds(1.0f);
  EXPECT_EQ(cam->transform()->position(), before);
  EXPECT_NEAR(Size(), 28 * cam->scale, 1e-3f);
}

TEST_F(CameraFollowTest, DepthLimitsHoldTheCameraBack) {
  Build(10.5f, 89.5f);  // midpoint at 50
  cam->maxLimitZ0 = 20.0f;
  Seconds(6.0f);
  // Equal pulls toward 50 and toward the limit at 20 balance near 35, so the camera passes the
  // limit but stays well short of the midpoint.
  EXPECT_LT(CameraZ(), 40.0f);  // each step the limit pulls as hard as the framing
  cam->maxLimitZ0 = 1000.0f;
  Seconds(6.0f);
  EXPECT_NEAR(CameraZ(), 50.0f, 0.2f);
}

struct SwayCase {
  Vector3 modelTurn;  // Euler degrees of the sway target
  float roll;         // the camera's roll (Euler z) that follows, degrees
};

class CameraSwayTest : public CameraFollowTest, public ::testing::WithParamInterface<SwayCase> {};

TEST_P(CameraSwayTest, TheCameraCopiesAShareOfTheModelsTurnButNeverItsYaw) {
  Build(-39.5f, 39.5f);
  Seconds(1.0f);
  cam->target->SetLocalEulerAngles(GetParam().modelTurn);
  Seconds(3.0f);
  const Vector3 e = cam->transform()->eulerAngles();
  // DeltaAngle turns a reading such as 270 into -90, so angles reported from 0 to 360 can be
  // compared with negative ones.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0, e.y), -90.0f, 0.01f);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0, e.z), GetParam().roll, 0.3f);
}

// The roll is 0.35 of the model's, with the sign reversed: 20 gives -7 and -10 gives 3.5. A pure
// yaw of 40 leaves both the camera's roll and its own yaw alone.
INSTANTIATE_TEST_SUITE_P(Turns, CameraSwayTest,
                         ::testing::Values(SwayCase{{0, 0, 20}, -7.0f}, SwayCase{{0, 40, 0}, 0.0f},
                                           SwayCase{{0, 0, -10}, 3.5f}));

}  // namespace
