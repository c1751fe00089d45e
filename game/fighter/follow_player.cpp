/*
 * Moves its object onto the target, staying put without one.
 */
#include "game/fighter/follow_player.h"

#include "engine/core/transform.h"

namespace game {

void FollowPlayer::Update() {
  if (!target) return;
  transform()->SetPosition(target->position());
}

}  // namespace game
