// Player death: a fighter at 0 HP falls, scores the round for the other side and ends it.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/fighter/fight_camera.h"
#include "game/fighter/match_link.h"
#include "game/fighter/player.h"
#include "game/fighter/player_control_internal.h"

namespace game {

namespace {

void Hide(engine::Transform* parent, const char* child) {
  if (engine::Transform* t = parent ? parent->Find(child) : nullptr) t->gameObject()->SetActive(false);
}

}  // namespace

void Player::CheckDeath() {
  if (hp < 1) {
    hp = 0;
    UpdateHP(0);
    // A training fighter is held at 1 HP by UpdateHP and carries on.
    isDeath = MatchMode() != OfflineMode::Training;
  }
  if (!isDeath) return;
  if (onceTimeDeath) {
    onceTimeDeath = false;
    Restart(cStun, HandleDeath(maxTimeStunDamage, forceStunDamage, 1.75f));
    isPowerUp = false;
    fighter_detail::SetShown(fighter_detail::RootChild(*this, "PowerUp"), false);
    MatchLink* gm = RunningMatch();
    // The walls open so the fall leaves the ring and lands on "Bot".
    if (gm && gm->mapGameplay)
      for (const char* wall : {"Top", "Left", "Right"}) Hide(gm->mapGameplay->transform(), wall);
    if (FightCamera* cameraFollow = camera ? camera->GetComponent<FightCamera>() : nullptr)
      cameraFollow->isEndGame = true;
    if (gm) {
      const bool isUser = gm->mainPlayer.get() == this;
      gm->isWin = !isUser;
      // The surviving side scores the round.
      gm->AddScore(isUser ? 2 : 1);
      gm->statusGame = StatusGame::End;
    }
  }
}

}  // namespace game
