// The flat beam: its layers reach length / 10 × size when free and stop at the first 2D collider in
// range, where a hit effect appears at the contact, scaled with the beam.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/particle_system.h"
#include "game/effects/laser_controller_2d.h"

namespace {

using engine::Vector3;

// Fires a beam along +x from (0, 3, 5), with or without a 2D wall in its way, and after three
// frames checks both layers' length, the scaler's size and the hit effect. Length scale times the
// 0.1 start size times the beam's size gives the distance covered: 200 × 0.1 × 1 = 20, or 300 ×
// 0.1 × 2 = 60.
struct BeamCase {
  float size;                     // OvarAll_Size
  std::optional<float> wallFace;  // x of a 2D wall's near face, if any
  float lengthScale;              // of both layers afterwards
  bool hits;
};

class LaserController2DTest : public ::testing::TestWithParam<BeamCase> {
 protected:
  LaserController2DTest() { engine.AddSystem<engine::PhysicsWorld>(); }
  engine::Engine engine;
};

TEST_P(LaserController2DTest, TheBeamStopsAtTheFirstColliderInReach) {
  const BeamCase& c = GetParam();
  engine::GameObject* hitTemplate = engine::CreatePrefab("LaserHit");
  // Uneven, so that multiplying the template's own scale differs from overwriting it: size 2 must
  // give (2, 4, 2).
  hitTemplate->transform()->SetLocalScale({1, 2, 1});

  engine::GameObject* beam = engine::CreateGameObject("Laser");
  beam->transform()->SetPosition({0, 3, 5});
  beam->transform()->SetEulerAngles({0, 90, 0});  // forward along +x
  engine::GameObject* scaler = engine::CreateGameObject("Scale", beam->transform());
  auto* add = engine::CreateGameObject("Add", scaler->transform())->AddComponent<engine::ParticleSystem>();
  auto* alpha =
      engine::CreateGameObject("Alpha", scaler->transform())->AddComponent<engine::ParticleSystem>();
  auto* laser = beam->AddComponent<game::LaserController2D>();
  laser->OvarAll_Size = c.size;
  laser->hit_effect = hitTemplate;
  laser->laser_add = add;
  laser->laser_alpha = alpha;
  laser->trf_scaleController = scaler->transform();

  if (c.wallFace) {
    engine::GameObject* wall = engine::CreateGameObject("Wall");
    // The box is taken to be one unit wide, so its centre lies half a unit behind the near face:
    // 20.5 for a face at 20. Its z is 0 while the beam's is 5, as depth plays no part in a 2D hit.
    wall->transform()->SetPosition({*c.wallFace + 0.5f, 3, 0});
    wall->AddComponent<engine::BoxCollider>()->is2D = true;
  }
  engine.RunFrames(3);

  for (engine::ParticleSystem* layer : {add, alpha}) {
    EXPECT_FLOAT_EQ(layer->startSize, 0.1f);
    EXPECT_NEAR(layer->lengthScale, c.lengthScale, 1e-2f);
  }
  EXPECT_EQ(scaler->transform()->localScale(), Vector3::one() * c.size);
  // The template bears the same name, yet a miss expects null here, so the lookup must find only a
  // spawned copy.
  engine::GameObject* hit = engine::FindGameObject("LaserHit");
  ASSERT_EQ(hit != nullptr, c.hits);
  // Null here is an expected miss, with no effect to measure and perhaps no wall face to read.
  if (!hit) return;
  EXPECT_NEAR(hit->transform()->position().x, *c.wallFace, 1e-3f);
  EXPECT_NEAR(hit->transform()->position().y, 3.0f, 1e-3f);
  EXPECT_EQ(hit->transform()->position().z, 0.0f);
  EXPECT_EQ(hit->transform()->localScale(), Vector3(1, 2, 1) * c.size);
}

// A face at 60 is missed at size 1, whose reach is 50, and hit at size 2, whose reach is 100.
INSTANTIATE_TEST_SUITE_P(Walls, LaserController2DTest,
                         ::testing::Values(BeamCase{1, std::nullopt, 500, false},  // reach 50
                                           BeamCase{1, 20.0f, 200, true},
                                           BeamCase{1, 60.0f, 500, false},  // out of reach
                                           BeamCase{2, 60.0f, 300, true}));

}  // namespace
