#include "platform/view/particle_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/view/particle_quads.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace {

using engine::Vector3;
using platform::Mat4;
using platform::ParticleField;

// The pose the renderer would draw a transform at (nothing here moves between physics steps).
Mat4 WorldPose(const engine::Transform& t) {
  const Mat4 local = Mat4::TRS(t.localPosition(), t.localRotation(), t.localScale());
  return t.parent() ? WorldPose(*t.parent()) * local : local;
}

class ParticleFieldTest : public ::testing::Test {
 protected:
  ParticleFieldTest() {
    go = engine::CreateGameObject("Sparks");
    go->transform()->SetPosition({1, 2, 3});
    system = go->AddComponent<engine::ParticleSystem>();
    system->emissionRate = 30.0f;
    system->startLifetime = 0.5f;
    system->startSpeed = 4.0f;
    system->startSize = 0.3f;
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60.0f) field.Update(Shown(), 1.0f / 60.0f, Where);
  }
  std::vector<engine::ParticleSystem*> Shown() {
    return engine.world().FindObjectsOfType<engine::ParticleSystem>();
  }
  static Mat4 Where(const engine::ParticleSystem& ps) { return WorldPose(*ps.transform()); }

  engine::Engine engine;
  engine::GameObject* go;
  engine::ParticleSystem* system;
  ParticleField field;
};

TEST_F(ParticleFieldTest, EmitsAtItsRateAndParticlesLiveTheirLifetime) {
  Run(2.0f);
  // At steady state a lifetime's worth of particles is out: rate × lifetime.
  EXPECT_NEAR(static_cast<float>(field.size()), 30.0f * 0.5f, 2.0f);
  field.ForEach([&](const platform::Particle& p) {
    EXPECT_LT(p.age, p.lifetime);
    // Each one left the emitter at its start speed.
    EXPECT_NEAR((p.position - Vector3{1, 2, 3}).magnitude(), p.age * 4.0f, 1e-3f);
    EXPECT_NEAR(p.velocity.magnitude(), 4.0f, 1e-3f);
  });
}

TEST_F(ParticleFieldTest, StoppingLetsTheLastOnesDieOut) {
  Run(1.0f);
  system->Stop();
  field.Update(Shown(), 1.0f / 60.0f, Where);
  EXPECT_GT(field.size(), 0u);
  Run(0.6f);
  EXPECT_EQ(field.size(), 0u);
}

TEST_F(ParticleFieldTest, ClearingOrHidingTakesTheParticlesAway) {
  Run(1.0f);
  system->Clear();
  system->Stop();
  field.Update(Shown(), 0.0f, Where);
  EXPECT_EQ(field.size(), 0u);

  system->Play();
  Run(1.0f);
  ASSERT_GT(field.size(), 0u);
  go->SetActive(false);
  field.Update(Shown(), 0.0f, Where);
  EXPECT_EQ(field.size(), 0u);
}

TEST_F(ParticleFieldTest, TheSceneIsOnlyRead) {
  const float time = system->time();
  const bool playing = system->isPlaying();
  Run(1.0f);
  EXPECT_EQ(system->time(), time);
  EXPECT_EQ(system->isPlaying(), playing);
  EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 3));
}

TEST_F(ParticleFieldTest, NothingMovesWhileTimeStandsStill) {
  Run(0.5f);
  std::vector<Vector3> before;
  field.ForEach([&](const platform::Particle& p) { before.push_back(p.position); });
  field.Update(Shown(), 0.0f, Where);
  std::vector<Vector3> after;
  field.ForEach([&](const platform::Particle& p) { after.push_back(p.position); });
  EXPECT_EQ(before, after);
}

// A beam layer as the fighters carry one: under a uniformly scaled holder, stretched, standing still in
// its own space and heading straight along the beam's forward.
class BeamLayerTest : public ::testing::Test {
 protected:
  static constexpr float kWidth = 0.7f, kSize = 2.5f;
  BeamLayerTest() {
    beam = engine::CreateGameObject("LaserRight");
    beam->transform()->SetPosition({-800, 55, -35});
    beam->transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));  // fires towards −z
    scaler = engine::CreateGameObject("Scale", beam->transform());
    scaler->transform()->SetLocalScale(Vector3::one() * kSize);
    layer = Layer("Core", Vector3::one());
  }
  engine::ParticleSystem* Layer(const char* name, Vector3 scale) {
    engine::GameObject* go = engine::CreateGameObject(name, scaler->transform());
    go->transform()->SetLocalScale(scale);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->renderMode = engine::ParticleRenderMode::Stretch;
    ps->shape = engine::ParticleShape::Cone;
    ps->shapeAngle = 0.0f;
    ps->simulationSpace = engine::ParticleSimulationSpace::Local;
    ps->startSpeed = 0.0f;
    ps->startSize = kWidth;
    ps->startLifetime = 0.1f;
    ps->emissionRate = 60.0f;
    return ps;
  }
  // The stretch the beam's controller gives its layers for a beam reaching `reach` world units.
  void Reach(float reach) {
    for (auto* ps : engine.world().FindObjectsOfType<engine::ParticleSystem>())
      ps->lengthScale = reach / kWidth / kSize;
  }
  void Step(float dt) { field.Update(engine.world().FindObjectsOfType<engine::ParticleSystem>(), dt, Where); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) Step(1.0f / 60.0f);
  }
  static Mat4 Where(const engine::ParticleSystem& ps) { return WorldPose(*ps.transform()); }

  // Every corner the renderer would draw lies on the beam's axis, between its start and `reach`, and
  // no farther from the axis than half the drawn width.
  void ExpectDrawnAlongTheBeam(float reach, float width) {
    platform::CameraView view;  // the fight camera's: looking along −x, world +z to the right
    view.forward = {-1, 0, 0};
    view.up = {0, 1, 0};
    view.right = {0, 0, 1};
    const Vector3 origin = beam->transform()->position(), along = beam->transform()->forward();
    size_t drawn = 0;
    field.ForEach([&](const platform::Particle& p) {
      ++drawn;
      EXPECT_NEAR(p.length, reach, 1e-3f);
      std::vector<platform::ParticleVertex> corners;
      platform::AppendParticleQuads(p, view, corners);
      ASSERT_FALSE(corners.empty());
      float farthest = 0.0f;
      for (const platform::ParticleVertex& c : corners) {
        const Vector3 offset = Vector3{c.x, c.y, c.z} - origin;
        const float s = Vector3::Dot(offset, along);
        EXPECT_GE(s, -1e-3f) << "behind where the beam starts";
        EXPECT_LE(s, reach + 1e-3f) << "past where the beam stops";
        EXPECT_LE((offset - along * s).magnitude(), 0.5f * width + 1e-3f) << "off the beam's axis";
        farthest = std::max(farthest, s);
      }
      EXPECT_NEAR(farthest, reach, 1e-3f) << "short of where the beam stops";
    });
    EXPECT_GT(drawn, 0u);
  }

  engine::Engine engine;
  engine::GameObject* beam;
  engine::GameObject* scaler;
  engine::ParticleSystem* layer;
  ParticleField field;
};

TEST_F(BeamLayerTest, ABeamLayerIsDrawnAlongItsForwardAsFarAsItReaches) {
  for (const float reach : {75.0f, 31.5f, 4.0f}) {  // full grown, cut by a fighter, cut close up
    SCOPED_TRACE(reach);
    Reach(reach);
    Run(10);
    ExpectDrawnAlongTheBeam(reach, kWidth * kSize);
  }
}

TEST_F(BeamLayerTest, AGlowLayerWidenedAcrossTheBeamKeepsItsLength) {
  layer->gameObject()->SetActive(false);
  Layer("Glow", {3, 3, 1});
  Reach(40.0f);
  Run(10);
  ExpectDrawnAlongTheBeam(40.0f, 3.0f * kWidth * kSize);
  field.ForEach([](const platform::Particle& p) { EXPECT_NEAR(p.size, 3.0f * kWidth * kSize, 1e-3f); });
}

TEST_F(BeamLayerTest, TheBeamTurnsAndMovesWithItsFighter) {
  Reach(30.0f);
  Run(5);
  beam->transform()->SetPosition({-800, 60, 10});
  beam->transform()->SetRotation(engine::Quaternion::identity());  // turned round: towards +z
  Step(0.0f);                                                      // nothing new is born; what is out follows
  ExpectDrawnAlongTheBeam(30.0f, kWidth * kSize);
}

TEST_F(BeamLayerTest, ACutTakesEffectOnTheParticlesAlreadyOut) {
  Reach(70.0f);
  Run(5);
  Reach(12.0f);
  Step(0.0f);  // nothing new is born; what is out is cut
  ExpectDrawnAlongTheBeam(12.0f, kWidth * kSize);
}

// A cone opens around the emitter's forward; in the world it keeps the heading it left with.
TEST_F(ParticleFieldTest, AConeEmitsWithinItsAngleOfTheForward) {
  go->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));  // forward along +x
  system->shape = engine::ParticleShape::Cone;
  system->shapeAngle = 30.0f;
  Run(1.0f);
  ASSERT_GT(field.size(), 0u);
  field.ForEach([&](const platform::Particle& p) {
    EXPECT_GE(Vector3::Dot(p.heading, {1, 0, 0}), std::cos(30.0f * 0.017453292f) - 1e-4f);
    EXPECT_NEAR(Vector3::Dot(p.velocity.normalized(), p.heading), 1.0f, 1e-4f);
  });
}

}  // namespace
