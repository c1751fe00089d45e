// Templates of the fight's effects and projectiles: hit sparks, the flash, the guard spark, the
// explosion, the skill projectiles of listSkill and the fire projectile kinds every fighter carries.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/fighter/player.h"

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
  std::vector<engine::Ref<engine::GameObject>> skills;  // GameManager::listSkill, indexed by idSkill
  std::vector<game::Player::projectile> bombs;          // Player::bombList, indexed by bombType
};

// Builds the templates as prefabs of the running world.
EffectTemplates BuildEffectTemplates();

}  // namespace content
