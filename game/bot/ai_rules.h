// The bot's tables: what each difficulty level does, which level a ladder stage gets, and the five
// special moves it can choose. Kept apart from the state machine so each can be checked on its own.
#pragma once

#include <optional>

#include "game/bot/ai.h"
#include "game/rules/match_keys.h"

namespace game {

// How long the bot waits, once its fighter re-arms the choice, before it chooses the next special.
inline constexpr float kChooseSkillDelay = 0.16f;

struct BotLevelRules {
  bool guards;
  bool powersUp;
  bool grabs;  // also picks the combo length rule
  float minDistanceToAttack;
  bool switchesToRanged;   // may turn an approach into ranged play
  bool quitsWhenAttacked;  // leaves an approach when the opponent attacks
  int specialsPerAttack;   // the attack phase ends once this many specials were chosen
};

const BotLevelRules& RulesFor(AI::Level level);

// The level a ladder stage of the mode gets; nothing for a mode or stage the ladder does not list.
std::optional<AI::Level> LevelForStage(OfflineMode mode, int stage);
// The saved key of the mode's current stage, or null for a mode without stages.
const char* StageKey(OfflineMode mode);

// One special move, by its id: the press it raises, the cooldown that holds it back and the energy it
// needs beyond the cheapest special's cost, which every special needs (fight_rules.h).
struct BotSpecial {
  bool Player::*press;
  bool Player::*isDisable;
  int energyNeeded;
};
inline constexpr int kSpecialCount = 5;
const BotSpecial& SpecialFor(int idSkill);

// The next special by the choice rules: with energy of 120 or more the fallback, otherwise a draw of
// all five where skill and ultimate stand only with their energy. The fallback is dash after a fire,
// else one of flash, dash and fire.
int ChooseSpecialId(int energy, int firstIDSkill);

}  // namespace game
