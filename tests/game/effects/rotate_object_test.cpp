// RotateObject turns its object's local Euler y at `speed` degrees per second of physics time, whatever
// the step length and time scale.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/effects/rotate_object.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Spins an object under a tilted parent for 150 frames and compares its local rotation with the
// start yaw plus speed times the physics time that passed. The elapsed time is read from the
// engine, not worked out from the frame count, so one formula serves each step length and time
// scale.
struct SpinCase {
  float speed;  // 0: the default
  float fixedDeltaTime;
  float timeScale;
  Vector3 startEuler;
};

class RotateObjectTest : public ::testing::TestWithParam<SpinCase> {
 protected:
  engine::Engine engine;
};

TEST_P(RotateObjectTest, TurnsTheLocalYawWithPhysicsTime) {
  const SpinCase& c = GetParam();
  engine::Time::SetFixedDeltaTime(c.fixedDeltaTime);
  engine::Time::SetTimeScale(c.timeScale);
  engine::GameObject* parent = engine::CreateGameObject("Holder");
  parent->transform()->SetEulerAngles({0, 0, 45});  // the spin is local
  engine::GameObject* go = engine::CreateGameObject("Emblem", parent->transform());
  go->transform()->SetLocalEulerAngles(c.startEuler);
  auto* spin = go->AddComponent<game::RotateObject>();
  if (c.speed != 0.0f) spin->speed = c.speed;
  const float degreesPerSecond = spin->speed;

  // The expected angle starts from `startEuler` but time counts from after this frame, so the
  // object must not turn in it: one 0.02 s step at 15 degrees a second is 0.3 degrees, over the
  // 0.2 allowed.
  engine.RunFrames(1);
  const float from = engine::Time::fixedTime();
  const Quaternion start = go->transform()->localRotation();
  engine.RunFrames(150);
  const float physicsSeconds = engine::Time::fixedTime() - from;
  // Half a second at 15 degrees a second is 7.5 degrees, so a working spin clears the 1 degree
  // asked for below.
  ASSERT_GT(physicsSeconds, 0.5f);

  const Vector3 e = c.startEuler;
  // The yaw may fall below zero or pass a full turn; comparing rotations instead of angles makes
  // that harmless.
  const Quaternion expected = Quaternion::Euler(e.x, e.y + degreesPerSecond * physicsSeconds, e.z);
  EXPECT_LT(Quaternion::Angle(go->transform()->localRotation(), expected), 0.2f);
  EXPECT_GT(Quaternion::Angle(go->transform()->localRotation(), start), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Spins, RotateObjectTest,
                         ::testing::Values(SpinCase{0, 0.02f, 1.0f, {0, 0, 0}},       // 15 degrees a second
                                           SpinCase{0, 0.01f, 0.3f, {0, 10, 0}},      // slow motion
                                           SpinCase{-90, 0.02f, 1.0f, {30, 200, 10}}  // tilted, backwards
                                           ));

}  // namespace
