// The main camera drawn between its last two physics steps, or where it is when moved outside them.
#include "platform/view/camera_steps.h"

#include <gtest/gtest.h>

#include <string>

#include "client_test_support.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "platform/view/scene_view.h"

namespace {

using client_test::ExpectNear;
using engine::Quaternion;
using engine::Vector3;

// Like the fight camera: moves and turns in FixedUpdate, zooms from a sequence resumed after each step.
class StepCamera : public engine::Behaviour<StepCamera> {
 public:
  int steps = 0;
  void Start() override { StartSequence(Zoom()); }
  void FixedUpdate() override {
    ++steps;
    transform()->SetPosition({static_cast<float>(steps), 0, 0});
    transform()->SetRotation(Quaternion::AngleAxis(10.0f * static_cast<float>(steps), Vector3::up()));
  }
  engine::Sequence Zoom() {
    for (;;) {
      GetComponent<engine::Camera>()->orthographicSize += 1.0f;
      co_await engine::WaitFixedStep();
    }
  }
};

// Like the showcase camera: moves every frame.
class FrameCamera : public engine::Behaviour<FrameCamera> {
 public:
  void Update() override { transform()->SetPosition(transform()->position() + Vector3{1, 0, 0}); }
};

class CameraStepsTest : public ::testing::Test {
 protected:
  CameraStepsTest() { engine.AddSystem<platform::CameraSteps>(); }

  engine::Camera* MakeCamera() {
    engine::GameObject* go = engine::CreateGameObject("Main Camera");
    go->tag = "MainCamera";
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    return camera;
  }

  engine::Engine engine;
};

TEST_F(CameraStepsTest, ACameraMovedOnStepsIsDrawnBetweenItsLastTwoStepPoses) {
  engine::Camera* camera = MakeCamera();
  camera->gameObject()->AddComponent<StepCamera>();
  camera->orthographicSize = 5.0f;
  engine.Frame(0.0f);   // Start: the zoom's first slice makes it 6
  engine.Frame(0.02f);  // step 1: x 1, turned 10°, size 7
  engine.Frame(0.02f);  // step 2: x 2, turned 20°, size 8
  ASSERT_EQ(camera->transform()->position().x, 2.0f);
  ASSERT_EQ(camera->orthographicSize, 8.0f);

  // Frames of a quarter step run no step: the drawn camera glides from step 1's pose to step 2's.
  for (const float alpha : {0.25f, 0.5f, 0.75f}) {
    engine.Frame(0.005f);
    ASSERT_NEAR(engine.physicsInterpolation(), alpha, 1e-4f);
    const platform::CameraView v = platform::MainView(engine, 16.0f / 9.0f);
    ExpectNear(v.position, {1.0f + alpha, 0, 0});
    ExpectNear(v.forward, Quaternion::AngleAxis(10.0f + 10.0f * alpha, Vector3::up()) * Vector3::forward());
    EXPECT_NEAR(1.0f / v.projection.at(1, 1), 7.0f + alpha, 1e-4f) << "orthographic size at " << alpha;
  }
  EXPECT_EQ(camera->transform()->position().x, 2.0f) << "drawing moved the camera";
}

TEST_F(CameraStepsTest, ACameraMovedOutsideTheStepsIsDrawnWhereItIs) {
  struct Case {
    const char* what;
    float frame;  // seconds per frame: with and without physics steps in it
  };
  for (const Case& c : {Case{"frames without steps", 0.005f}, Case{"frames with a step", 0.02f}}) {
    engine::Camera* camera = MakeCamera();
    auto* mover = camera->gameObject()->AddComponent<FrameCamera>();
    // Moving, then standing still: neither glides after an old step's pose.
    for (int i = 0; i < 12; ++i) {
      mover->SetEnabled(i < 6);
      engine.Frame(c.frame);
      SCOPED_TRACE(std::string(c.what) + ", frame " + std::to_string(i));
      ExpectNear(platform::MainView(engine, 16.0f / 9.0f).position, camera->transform()->position());
    }
    ASSERT_EQ(camera->transform()->position().x, 6.0f);
    engine::Destroy(camera->gameObject());
    engine.Frame(0.0f);
  }
}

TEST_F(CameraStepsTest, ASnapBetweenStepsIsDrawnAtOnceAndGlidesFromThereOnTheNextStep) {
  engine::Camera* camera = MakeCamera();
  auto* mover = camera->gameObject()->AddComponent<StepCamera>();
  engine.Frame(0.0f);
  engine.Frame(0.02f);
  engine.Frame(0.02f);
  engine.Frame(0.01f);  // half way into the next step
  // A cinematic puts the camera somewhere else between steps.
  camera->transform()->SetPosition({0, 50, 0});
  ExpectNear(platform::MainView(engine, 1.0f).position, {0, 50, 0});
  engine.Frame(0.0f);  // the frame ends with the camera still there
  ExpectNear(platform::MainView(engine, 1.0f).position, {0, 50, 0});
  engine.Frame(0.015f);  // step 3 leaves it at x 3; a quarter into step 4
  ASSERT_EQ(mover->steps, 3);
  ExpectNear(platform::MainView(engine, 1.0f).position, Vector3::Lerp({0, 50, 0}, {3, 0, 0}, 0.25f));
}

}  // namespace
