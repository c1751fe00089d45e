/*
 * Counts a timer down by frame time and destroys its object at zero.
 */
#include "game/effects/destroy_obj.h"

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace game {

void DestroyObj::Update() {
  timer -= engine::Time::deltaTime();
  if (timer <= 0.0f) engine::Destroy(gameObject());
}

}  // namespace game
