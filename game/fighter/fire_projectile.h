// One fire projectile kind of a fighter's `bombList` (Player::projectile): what the templates fill and
// the fire move launches, apart from the fighter so the templates need not see the whole fighter.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

struct FireProjectile {
  std::string name;
  engine::Ref<engine::GameObject> bombPrefab;
  engine::Ref<engine::GameObject> muzzleflare;
  float min = 0.0f;  // launch force range
  float max = 0.0f;
  bool rapidFire = false;
  float rapidFireCooldown = 0.0f;
  bool shotgunBehavior = false;
  int shotgunPellets = 0;
  engine::Ref<engine::GameObject> shellPrefab;
  bool hasShells = false;
};

}  // namespace game
