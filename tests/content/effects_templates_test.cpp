// Every effect the fighters and projectiles spawn plays out its particles and then removes itself.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/fight_templates.h"
#include "engine/audio/audio_system.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderable.h"
#include "game/fighter/fire_projectile.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

// Gathers the templates by hand, so an effect added to EffectTemplates is covered only once it is
// listed here. Each bomb contributes its own muzzle flare.
std::vector<engine::Ref<engine::GameObject>> SpawnedEffects(const content::EffectTemplates& fx) {
  std::vector<engine::Ref<engine::GameObject>> all = {fx.hitNormal, fx.hitStun, fx.flash,  fx.guard,
                                                      fx.explosion, fx.impact,  fx.beamHit};
  for (const game::FireProjectile& bomb : fx.bombs) all.push_back(bomb.muzzleflare);
  return all;
}

// Rounds up, so the frames run cover at least the time asked for: at 60 frames a second, 0.51 s is
// 30.6 frames and becomes 31.
int Frames(float seconds) { return static_cast<int>(std::ceil(seconds / engine::Engine::kHeadlessFrame)); }

TEST_F(ContentTest, EveryEffectGoesOnceItsParticlesHaveFaded) {
  for (const engine::Ref<engine::GameObject>& original :
       SpawnedEffects(content::GetFightTemplates().effects)) {
    ASSERT_TRUE(original);
    SCOPED_TRACE(original->name);
    const engine::ParticleSystem* look = original->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(look, nullptr);
    // A looping system has no end to its emission, so duration plus startLifetime would not bound
    // how long the copy lives.
    ASSERT_FALSE(look->loop);
    engine::Ref<engine::GameObject> copy =
        engine::Instantiate(*original, {0, 50, 0}, engine::Quaternion::identity());
    // Stops one frame short of the end of emission, then runs past the last particle's fade. At 60
    // frames a second, a 0.5 s duration and 0.25 s lifetime give 29 frames, then 17: 46 in all,
    // one more than the 45 the particles need.
    engine.RunFrames(Frames(look->duration) - 1);
    EXPECT_TRUE(copy) << "gone while still emitting";
    engine.RunFrames(Frames(look->startLifetime) + 2);
    // The Ref reads as null once its object is destroyed, which is how the removal is seen.
    EXPECT_FALSE(copy) << "outlived its particles";
  }
}

// A fight is heard: every blow, guard, blast and teleport plays its sound as its effect appears.
TEST_F(ContentTest, BlowsGuardsBlastsAndTeleportsSoundAsTheyAppear) {
  const content::EffectTemplates& fx = content::GetFightTemplates().effects;
  const struct {
    engine::Ref<engine::GameObject> effect;
    const char* clip;
  } cases[] = {{fx.hitNormal, "hit"},
               {fx.hitStun, "hit"},
               {fx.guard, "hit"},
               {fx.explosion, "hit"},
               {fx.impact, "hit"},
               {fx.flash, "whoosh"},
               {fx.bombs.front().muzzleflare, "whoosh"}};
  auto* audio = engine::AudioSystem::Current();
  ASSERT_NE(audio, nullptr);
  for (const auto& c : cases) {
    ASSERT_TRUE(c.effect);
    SCOPED_TRACE(c.effect->name);
    // Drops requests left by the previous case, so the single one counted below belongs to this
    // effect. No frame runs in between: the sound has to be requested during Instantiate itself.
    audio->TakeRequests();
    engine::Instantiate(*c.effect, {0, 50, 0}, engine::Quaternion::identity());
    const std::vector<engine::PlayRequest> played = audio->TakeRequests();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played.front().clip->name, c.clip);
  }
}

// The powered fighter's energy column spins and its bands flow while the aura shows.
TEST_F(ContentTest, ThePowerUpAuraColumnSpinsAndFlows) {
  const auto& fighters = content::GetFightTemplates().fighters;
  ASSERT_FALSE(fighters.empty());
  engine::Ref<engine::GameObject> fighter =
      engine::Instantiate(*fighters.front(), {0, 50, 0}, engine::Quaternion::identity());
  engine::Transform* aura = fighter->transform()->Find("PowerUp");
  ASSERT_NE(aura, nullptr);
  engine::Transform* column = aura->Find("AuraColumn");
  ASSERT_NE(column, nullptr);
  aura->gameObject()->SetActive(true);
  // The starting angle and offset are read with the aura already running, so the comparison
  // measures steady motion, not its setup.
  engine.RunFrames(2);
  const engine::Vector3 turnBefore = column->localEulerAngles();
  auto* shape = column->gameObject()->GetComponent<engine::Renderable>();
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->material()->GetTexture("_MainTex"), "energy");
  const float offsetBefore = shape->material()->GetTextureOffset("_MainTex").x;
  engine.RunFrames(Frames(0.5f));
  // Compares two angles, not the distance turned: a spin making whole turns in exactly half a
  // second would read as still.
  EXPECT_GT(std::abs(column->localEulerAngles().y - turnBefore.y), 10.0f) << "the column does not spin";
  // The bands flow towards negative x, so the offset has to drop by more than 0.2 in half a
  // second; a scroll the other way fails.
  EXPECT_LT(shape->material()->GetTextureOffset("_MainTex").x, offsetBefore - 0.2f)
      << "the bands do not flow";
}

}  // namespace
}  // namespace content_test
