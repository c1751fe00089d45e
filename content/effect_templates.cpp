#include "content/effect_templates.h"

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

// What a burst sounds like as it appears: a synthesized clip by name, at a pitch.
struct BurstSound {
  const char* clip = nullptr;  // none: silent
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
    source->clip = std::make_shared<engine::AudioClip>(engine::AudioClip{sound.clip, 0.3f});
    source->pitch = sound.pitch;
    source->volume = sound.volume;
  }
  return go;
}

// A flying orb: tagged "FX" as the projectile rules expect, moved by its own body in the fight plane.
GameObject* Orb(const std::string& name, Color color, float radius) {
  GameObject* go = engine::CreatePrefab(name);
  go->tag = "FX";
  auto* body = go->AddComponent<engine::Rigidbody>();
  body->useGravity = false;
  body->constraints = engine::RigidbodyConstraints::FreezePositionX;
  go->AddComponent<engine::SphereCollider>()->radius = radius;
  Shape("Core", go->transform(), engine::PrimitiveType::Sphere, SolidMaterial(name + "_Core", color), {},
        engine::Vector3::one() * (radius * 2.0f));
  AddParticles(Node("Trail", go->transform()),
               {.color = color, .size = radius, .speed = 0.5f, .lifetime = 0.3f, .rate = 60.0f, .loop = true,
                .mode = engine::ParticleRenderMode::Stretch});
  return go;
}

struct SkillKind {
  const char* name;
  Color color;
  float radius;
};
// One per idSkill in the character table.
const std::array<SkillKind, 6> kSkills = {{
    {"SkillFlameOrb", Color::FromBytes(255, 110, 30), 1.6f},
    {"SkillTideOrb", Color::FromBytes(60, 150, 255), 1.5f},
    {"SkillThornOrb", Color::FromBytes(120, 230, 70), 1.4f},
    {"SkillVoidOrb", Color::FromBytes(170, 70, 240), 1.8f},
    {"SkillSunOrb", Color::FromBytes(255, 220, 60), 1.7f},
    {"SkillSteelOrb", Color::FromBytes(200, 210, 225), 1.5f},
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
  t.hitNormal = Burst("HitNormal", {.color = Color::white(), .size = 1.2f, .speed = 8.0f, .lifetime = 0.25f,
                                    .rate = 80.0f, .duration = 0.3f},
                      {"hit"});
  t.hitStun = Burst("HitStun", {.color = Color::FromBytes(255, 200, 60), .size = 2.0f, .speed = 12.0f,
                                .lifetime = 0.4f, .rate = 120.0f, .duration = 0.5f},
                    {"hit", 0.75f});
  t.flash = Burst("Flash", {.color = Color::FromBytes(200, 240, 255), .size = 4.0f, .speed = 2.0f,
                            .lifetime = 0.2f, .rate = 60.0f, .duration = 0.25f},
                  {"whoosh", 1.3f, 0.7f});
  t.guard = Burst("GuardSpark", {.color = Color::FromBytes(120, 200, 255), .size = 1.5f, .speed = 6.0f,
                                 .lifetime = 0.3f, .rate = 90.0f, .duration = 0.3f},
                  {"hit", 1.6f, 0.6f});
  t.explosion = Burst("Explosion", {.color = Color::FromBytes(255, 150, 50), .size = 3.0f, .speed = 10.0f,
                                    .lifetime = 0.6f, .rate = 150.0f, .duration = 0.6f},
                      {"hit", 0.5f});
  t.impact = Burst("Impact", {.color = Color::FromBytes(255, 230, 180), .size = 1.4f, .speed = 7.0f,
                              .lifetime = 0.25f, .rate = 100.0f, .duration = 0.2f},
                    {"hit", 1.2f, 0.7f});
  // Spawned every frame the beam touches something, so each copy is brief.
  t.beamHit = Burst("BeamHit", {.color = Color::FromBytes(255, 250, 220), .size = 1.8f, .speed = 5.0f,
                                .lifetime = 0.15f, .rate = 60.0f, .duration = 0.1f});
  for (const SkillKind& s : kSkills) {
    GameObject* skill = Orb(s.name, s.color, s.radius);
    skill->AddComponent<game::ProjectileMover>()->flash = t.flash;
    t.skills.push_back(skill);
  }
  for (const BombKind& b : kBombs) {
    game::Player::projectile p;
    p.name = b.name;
    p.bombPrefab = Orb(b.name, b.color, 0.7f);
    auto* bomb = p.bombPrefab->AddComponent<game::ECExplodingProjectile>();
    bomb->impactPrefab = t.impact;
    bomb->explosionPrefab = t.explosion;
    p.muzzleflare = Burst((std::string(b.name) + "Muzzle").c_str(),
                          {.color = b.color, .size = 1.5f, .speed = 3.0f, .lifetime = 0.15f, .rate = 80.0f,
                           .duration = 0.2f},
                          {"whoosh", 1.6f, 0.6f});
    p.min = b.minForce;
    p.max = b.maxForce;
    t.bombs.push_back(std::move(p));
  }
  return t;
}

}  // namespace content
