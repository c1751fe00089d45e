// Every effect the fighters and projectiles spawn plays out its particles and then removes itself.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/fight_templates.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

std::vector<engine::Ref<engine::GameObject>> SpawnedEffects(const content::EffectTemplates& fx) {
  std::vector<engine::Ref<engine::GameObject>> all = {fx.hitNormal, fx.hitStun, fx.flash,  fx.guard,
                                                      fx.explosion, fx.impact,  fx.beamHit};
  for (const game::Player::projectile& bomb : fx.bombs) all.push_back(bomb.muzzleflare);
  return all;
}

int Frames(float seconds) { return static_cast<int>(std::ceil(seconds / engine::Engine::kHeadlessFrame)); }

TEST_F(ContentTest, EveryEffectGoesOnceItsParticlesHaveFaded) {
  for (const engine::Ref<engine::GameObject>& original : SpawnedEffects(content::GetFightTemplates().effects)) {
    ASSERT_TRUE(original);
    SCOPED_TRACE(original->name);
    const engine::ParticleSystem* look = original->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(look, nullptr);
    ASSERT_FALSE(look->loop);
    engine::Ref<engine::GameObject> copy = engine::Instantiate(*original, {0, 50, 0}, engine::Quaternion::identity());
    engine.RunFrames(Frames(look->duration) - 1);
    EXPECT_TRUE(copy) << "gone while still emitting";
    engine.RunFrames(Frames(look->startLifetime) + 2);
    EXPECT_FALSE(copy) << "outlived its particles";
  }
}

}  // namespace
}  // namespace content_test
