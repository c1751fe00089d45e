#include "match_observer.h"

#include "game/fighter/player.h"
#include "game/match/game_manager.h"

namespace app {

namespace {

using game::Player;

// The reaction flags, in the order of kHitKinds.
constexpr std::array<bool Player::*, kHitKinds.size()> kHitFlags = {
    &Player::isHandleDamageSkillNormal,  &Player::isHandleDamageSkillStun,
    &Player::isHandleDamageAttackNormal, &Player::isHandleDamageAttackStun,
    &Player::isHandleDamageSubAttack,    &Player::isHandleGuardAttackNormal,
    &Player::isHandleGuardAttackStun,    &Player::isHandleGuardSkillNormal,
    &Player::isHandleGuardSkillStun};

// How a special shows that it began, in the order of kSpecialKinds: a running flag turning on, or
// (for the moves whose cooldown clock keeps growing until they are used again) that clock starting
// over while the move is disabled.
struct SpecialSignal {
  bool Player::*running;
  bool Player::*isDisable;
  float Player::*timeDisable;
};
constexpr std::array<SpecialSignal, kSpecialKinds.size()> kSpecialSignals = {{
    {&Player::isDash, nullptr, nullptr},
    {&Player::isFlash, nullptr, nullptr},
    {nullptr, &Player::isDisableFire, &Player::timeDisableFire},
    {nullptr, &Player::isDisableSkill, &Player::timeDisableSkill},
    {nullptr, &Player::isDisableUltimate, &Player::timeDisableUltimate},
    {&Player::isPowerUping, nullptr, nullptr},
    {&Player::isGrabing, nullptr, nullptr},
}};

}  // namespace

void MatchObserver::Update() {
  const game::GameManager* gm = game::GameManager::Instance;
  if (!gm) return;
  const bool playing = gm->statusGame == game::StatusGame::Playing;
  if (gm->player1) Watch(gm->player1, 0, playing);
  if (gm->player2) Watch(gm->player2, 1, playing);
}

void MatchObserver::Watch(const engine::Ref<Player>& watched, int side, bool playing) {
  const Player& fighter = *watched;
  const size_t self = static_cast<size_t>(side);
  // The hit fighter takes its flags only while the match is Playing; they wait otherwise.
  if (playing)
    for (size_t k = 0; k < kHitFlags.size(); ++k)
      if (fighter.*kHitFlags[k]) ++tally[1 - self].hits[k];

  Seen& seen = seen_[self];
  const bool known = seen.fighter.get() == &fighter;
  for (size_t k = 0; k < kSpecialSignals.size(); ++k) {
    const SpecialSignal& s = kSpecialSignals[k];
    const bool running = s.running ? fighter.*s.running : fighter.*s.isDisable;
    const float cooldown = s.timeDisable ? fighter.*s.timeDisable : 0.0f;
    const bool began = s.running ? running && !seen.running[k] : running && cooldown < seen.cooldown[k];
    if (known && began) ++tally[self].specials[k];
    seen.running[k] = running;
    seen.cooldown[k] = cooldown;
  }
  seen.fighter = watched;
}

}  // namespace app
