// Templates of the fight's effects and projectiles: hit sparks, the flash, the guard spark, the
// explosion, the bombs' impact, the beam's hit spark, the skill projectiles of listSkill and the fire
// projectile kinds every fighter carries. Every effect (muzzle flares included) removes itself once
// its particles are done; the projectiles' own behaviour decides when they go.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/fighter/fire_projectile.h"

namespace engine {
class GameObject;
}

namespace content {

struct EffectTemplates {
  engine::Ref<engine::GameObject> hitNormal;
  engine::Ref<engine::GameObject> hitStun;
  engine::Ref<engine::GameObject> flash;
  engine::Ref<engine::GameObject> guard;
  engine::Ref<engine::GameObject> explosion;
  engine::Ref<engine::GameObject> impact;               // where a bomb strikes (its impactPrefab)
  engine::Ref<engine::GameObject> beamHit;              // where the ultimate beam touches (its hit_effect)
  std::vector<engine::Ref<engine::GameObject>> skills;  // GameManager::listSkill, indexed by idSkill
  std::vector<game::FireProjectile> bombs;              // Player::bombList, indexed by bombType
};

// Builds the templates as prefabs of the running world.
EffectTemplates BuildEffectTemplates();

}  // namespace content
