/*
 * Asks the engine once, on start, for a delayed removal.
 */
#include "game/effects/auto_destroy.h"

#include "engine/core/world.h"

namespace game {

void AutoDestroy::Start() { engine::Destroy(gameObject(), maxTime); }

}  // namespace game
