#include "app/client/particle_field.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace {

using client::ParticleField;
using engine::Vector3;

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
  static Vector3 Where(const engine::ParticleSystem& ps) { return ps.transform()->position(); }

  engine::Engine engine;
  engine::GameObject* go;
  engine::ParticleSystem* system;
  ParticleField field;
};

TEST_F(ParticleFieldTest, EmitsAtItsRateAndParticlesLiveTheirLifetime) {
  Run(2.0f);
  // At steady state a lifetime's worth of particles is out: rate × lifetime.
  EXPECT_NEAR(static_cast<float>(field.size()), 30.0f * 0.5f, 2.0f);
  field.ForEach([&](const client::Particle& p) {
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
  field.ForEach([&](const client::Particle& p) { before.push_back(p.position); });
  field.Update(Shown(), 0.0f, Where);
  std::vector<Vector3> after;
  field.ForEach([&](const client::Particle& p) { after.push_back(p.position); });
  EXPECT_EQ(before, after);
}

}  // namespace
