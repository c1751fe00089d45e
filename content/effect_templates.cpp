#include "content/effect_templates.h"
#include "content/game_sounds.h"

#include <array>
#include <memory>
#include <string>

#include "content/scene_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/effects/auto_destroy.h"
#include "game/fighter/exploding_projectile.h"
#include "game/fighter/projectile_mover.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;

// What a burst sounds like as it appears: one of the game's clips, at a pitch.
struct BurstSound {
  const engine::AudioClip* clip = nullptr;  // none: silent
  float pitch = 1.0f;
  float volume = 1.0f;
};

// A one-shot burst: it stops emitting after `duration` and removes itself once its last particle faded.
GameObject* Burst(const char* name, const ParticleLook& look, BurstSound sound = {}) {
  GameObject* go = engine::CreatePrefab(name);
  AddParticles(go, look);
  go->AddComponent<game::AutoDestroy>()->maxTime = look.duration + look.lifetime;
  if (sound.clip) {
    auto* source = go->AddComponent<engine::AudioSource>();  // plays as each copy appears
    engine::AudioClip clip = *sound.clip;
    clip.length = 0.3f;  // a burst's source counts its sound as over after 0.3 s
    source->clip = std::make_shared<engine::AudioClip>(std::move(clip));
    source->pitch = sound.pitch;
    source->volume = sound.volume;
  }
  return go;
}

// What a projectile's core looks like from the fight camera, which sees the y–z plane; the long ones
// lie along the flight (local z).
enum class CoreShape { Orb, Lance, Gem, Bolt, Block };

struct CoreLook {
  engine::PrimitiveType primitive;
  engine::Vector3 size, eulerDegrees;
};

CoreLook LookOf(CoreShape shape, float radius) {
  const engine::Vector3 one = engine::Vector3::one();
  switch (shape) {
    case CoreShape::Lance:  // a pill
      return {engine::PrimitiveType::Capsule, {1.1f * radius, 1.6f * radius, 1.1f * radius}, {90, 0, 0}};
    case CoreShape::Gem:  // a diamond
      return {engine::PrimitiveType::Cube, one * (1.5f * radius), {45, 0, 0}};
    case CoreShape::Bolt:  // a short round-faced slug
      return {engine::PrimitiveType::Cylinder, {1.6f * radius, 0.9f * radius, 1.6f * radius}, {90, 0, 0}};
    case CoreShape::Block:
      return {engine::PrimitiveType::Cube, one * (1.6f * radius), {}};
    case CoreShape::Orb:
      break;
  }
  return {engine::PrimitiveType::Sphere, one * (2.0f * radius), {}};
}

// A flying projectile: tagged "FX" as the projectile rules expect, moved by its own body in the fight
// plane; it collides as a ball of `radius` whatever its core's shape.
GameObject* Orb(const std::string& name, Color color, float radius, CoreShape shape = CoreShape::Orb) {
  GameObject* go = engine::CreatePrefab(name);
  go->tag = "FX";
  auto* body = go->AddComponent<engine::Rigidbody>();
  body->useGravity = false;
  body->constraints = engine::RigidbodyConstraints::FreezePositionX;
  go->AddComponent<engine::SphereCollider>()->radius = radius;
  const CoreLook core = LookOf(shape, radius);
  Shape("Core", go->transform(), core.primitive, SolidMaterial(name + "_Core", color), {}, core.size,
        core.eulerDegrees);
  AddParticles(Node("Trail", go->transform()), {.color = color,
                                                .size = radius,
                                                .speed = 0.5f,
                                                .lifetime = 0.3f,
                                                .rate = 60.0f,
                                                .loop = true,
                                                .mode = engine::ParticleRenderMode::Stretch});
  return go;
}

struct SkillKind {
  const char* name;
  Color color;
  float radius;
  CoreShape shape;
};
// One per character, by idSkill: no two share a colour, and those of nearby colours differ in shape.
const std::array<SkillKind, 12> kSkills = {{
    {"SkillFlameOrb", Color::FromBytes(255, 90, 30), 1.6f, CoreShape::Orb},
    {"SkillTideLance", Color::FromBytes(40, 140, 255), 1.3f, CoreShape::Lance},
    {"SkillThornGem", Color::FromBytes(110, 220, 60), 1.4f, CoreShape::Gem},
    {"SkillVoidOrb", Color::FromBytes(160, 60, 240), 1.8f, CoreShape::Orb},
    {"SkillSunBolt", Color::FromBytes(255, 215, 40), 1.5f, CoreShape::Bolt},
    {"SkillSteelBolt", Color::FromBytes(200, 210, 230), 1.3f, CoreShape::Bolt},
    {"SkillCoralOrb", Color::FromBytes(255, 110, 170), 1.4f, CoreShape::Orb},
    {"SkillBloodLance", Color::FromBytes(200, 20, 40), 1.4f, CoreShape::Lance},
    {"SkillFrostGem", Color::FromBytes(150, 245, 255), 1.5f, CoreShape::Gem},
    {"SkillJadeBolt", Color::FromBytes(20, 170, 120), 1.6f, CoreShape::Bolt},
    {"SkillStormGem", Color::FromBytes(70, 70, 255), 1.9f, CoreShape::Gem},
    {"SkillStoneBlock", Color::FromBytes(120, 110, 100), 1.7f, CoreShape::Block},
}};

struct BombKind {
  const char* name;
  Color color;
  float minForce, maxForce;  // launch force range: about 50 to 60 units per second off a 0.02 s step
};
// One per bombType in the character table.
const std::array<BombKind, 3> kBombs = {{
    {"BombEmber", Color::FromBytes(255, 140, 40), 2500.0f, 3000.0f},
    {"BombFrost", Color::FromBytes(150, 220, 255), 2300.0f, 2800.0f},
    {"BombSpark", Color::FromBytes(255, 255, 140), 2800.0f, 3300.0f},
}};

}  // namespace

EffectTemplates BuildEffectTemplates() {
  EffectTemplates t;
  t.hitNormal = Burst("HitNormal",
                      {.color = Color::white(),
                       .size = 1.2f,
                       .speed = 8.0f,
                       .lifetime = 0.25f,
                       .rate = 80.0f,
                       .duration = 0.3f},
                      {&sounds::kHit});
  t.hitStun = Burst("HitStun",
                    {.color = Color::FromBytes(255, 200, 60),
                     .size = 2.0f,
                     .speed = 12.0f,
                     .lifetime = 0.4f,
                     .rate = 120.0f,
                     .duration = 0.5f},
                    {&sounds::kHit, 0.75f});
  t.flash = Burst("Flash",
                  {.color = Color::FromBytes(200, 240, 255),
                   .size = 4.0f,
                   .speed = 2.0f,
                   .lifetime = 0.2f,
                   .rate = 60.0f,
                   .duration = 0.25f},
                  {&sounds::kWhoosh, 1.3f, 0.7f});
  t.guard = Burst("GuardSpark",
                  {.color = Color::FromBytes(120, 200, 255),
                   .size = 1.5f,
                   .speed = 6.0f,
                   .lifetime = 0.3f,
                   .rate = 90.0f,
                   .duration = 0.3f},
                  {&sounds::kHit, 1.6f, 0.6f});
  t.explosion = Burst("Explosion",
                      {.color = Color::FromBytes(255, 150, 50),
                       .size = 3.0f,
                       .speed = 10.0f,
                       .lifetime = 0.6f,
                       .rate = 150.0f,
                       .duration = 0.6f},
                      {&sounds::kHit, 0.5f});
  t.impact = Burst("Impact",
                   {.color = Color::FromBytes(255, 230, 180),
                    .size = 1.4f,
                    .speed = 7.0f,
                    .lifetime = 0.25f,
                    .rate = 100.0f,
                    .duration = 0.2f},
                   {&sounds::kHit, 1.2f, 0.7f});
  // Where a beam touches something: one copy at a time is moved along and kept emitting, so each is brief.
  t.beamHit = Burst("BeamHit", {.color = Color::FromBytes(255, 250, 220),
                                .size = 1.8f,
                                .speed = 5.0f,
                                .lifetime = 0.15f,
                                .rate = 60.0f,
                                .duration = 0.1f});
  for (const SkillKind& s : kSkills) {
    GameObject* skill = Orb(s.name, s.color, s.radius, s.shape);
    skill->AddComponent<game::ProjectileMover>()->flash = t.flash;
    t.skills.push_back(skill);
  }
  for (const BombKind& b : kBombs) {
    game::FireProjectile p;
    p.name = b.name;
    p.bombPrefab = Orb(b.name, b.color, 0.7f);
    auto* bomb = p.bombPrefab->AddComponent<game::ECExplodingProjectile>();
    bomb->impactPrefab = t.impact;
    bomb->explosionPrefab = t.explosion;
    p.muzzleflare = Burst(
        (std::string(b.name) + "Muzzle").c_str(),
        {.color = b.color, .size = 1.5f, .speed = 3.0f, .lifetime = 0.15f, .rate = 80.0f, .duration = 0.2f},
        {&sounds::kWhoosh, 1.6f, 0.6f});
    p.min = b.minForce;
    p.max = b.maxForce;
    t.bombs.push_back(std::move(p));
  }
  return t;
}

}  // namespace content
