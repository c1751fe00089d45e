// Reactions to hits, death and the attack step. Being written: these placeholders keep the control loop
// linking until the melee and damage code lands.
#include "game/fighter/player.h"

namespace game {

void Player::HandleReactionFlags() {}
void Player::CheckDeath() {}
void Player::AttackStep() {}

}  // namespace game
