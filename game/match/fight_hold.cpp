/*
 * Switches fighters and their bots off, and later puts back the state recorded for each in held_.
 */
#include "game/match/fight_hold.h"

#include "game/bot/ai.h"
#include "game/fighter/player.h"

namespace game {

void FightHold::Hold(const engine::Ref<Player>& heldFighter) {
  if (!heldFighter) return;
  Player& fighter = *heldFighter;
  // Recorded before the switches below, which would otherwise overwrite what Release has to
  // restore.
  Held held{.fighter = &fighter,
            .fighterEnabled = fighter.enabled(),
            .botEnabled = fighter.ai && fighter.ai->enabled(),
            .directionMove = fighter.directionMove};
  fighter.SetEnabled(false);
  if (fighter.ai) fighter.ai->SetEnabled(false);
  held_.push_back(held);
}

void FightHold::Release() {
  for (const Held& held : held_) {
    Player* fighter = held.fighter.get();
    // A fighter that is gone by the time of release is skipped.
    if (!fighter) continue;
    fighter->SetEnabled(held.fighterEnabled);
    if (fighter->ai) fighter->ai->SetEnabled(held.botEnabled);
    fighter->directionMove = held.directionMove;
  }
  held_.clear();
}

}  // namespace game
