/*
 * Keeps the bot's tuning in constant tables and answers lookups on them. When the bot starts, the
 * match mode gives the key of the saved stage, and mode and stage together give a level. In the
 * attack phase that level selects a row of rules. Specials travel as ids, which index the table of
 * presses, cooldown flags and energy needs.
 */
#include "game/bot/ai_rules.h"

#include <array>
#include <climits>

#include "engine/core/random.h"
#include "game/fighter/player.h"
#include "game/rules/fight_rules.h"

namespace game {

namespace {

using Level = AI::Level;

// Indexed by the numeric value of Level, so the rows must stay in enum order: Level3 has value 2
// and reads the third row.
constexpr std::array<BotLevelRules, 5> kLevelRules = {{
    // guards powersUp grabs  reach  ranged quits  specials
    {false, false, false, 40.0f, false, false, 2},
    {false, true, false, 50.0f, false, false, 3},
    {true, true, true, 60.0f, false, false, 5},
    {true, true, true, 70.0f, true, true, 7},
    {true, true, true, 80.0f, true, true, 9},
}};

struct StageRange {
  OfflineMode mode;
  int first;
  int last;
  Level level;
};
// Both ends of a range count. Campaign stage 5 gives Level3; Tournament stage 5 matches no row, so
// the bot keeps the level it already had.
constexpr StageRange kStageLevels[] = {
    {OfflineMode::Campaign, 0, 1, Level::Level1},       {OfflineMode::Campaign, 2, 3, Level::Level2},
    {OfflineMode::Campaign, 4, 5, Level::Level3},       {OfflineMode::Campaign, 6, 7, Level::Level4},
    {OfflineMode::Campaign, 8, INT_MAX, Level::Level5}, {OfflineMode::Tournament, 0, 0, Level::Level2},
    {OfflineMode::Tournament, 1, 1, Level::Level3},     {OfflineMode::Tournament, 2, 2, Level::Level4},
    {OfflineMode::Tournament, 3, 4, Level::Level5},     {OfflineMode::Challenge, 0, 0, Level::Level2},
    {OfflineMode::Challenge, 1, 1, Level::Level3},      {OfflineMode::Challenge, 2, 2, Level::Level4},
    {OfflineMode::Challenge, 3, 3, Level::Level5},
};

// A special's id is its position here, so reordering the rows means changing kIdDash, kIdFire and
// kFallbackDraws too.
constexpr std::array<BotSpecial, kSpecialCount> kSpecials = {{
    {&Player::isPressFlashDown, &Player::isDisableFlash, 0},
    {&Player::isPressDashDown, &Player::isDisableDash, 0},
    {&Player::isPressFireDown, &Player::isDisableFire, 0},
    {&Player::isPressSkillDown, &Player::isDisableSkill, fight_rules::kSkillEnergy},
    {&Player::isPressUltimateDown, &Player::isDisableUltimate, fight_rules::kUltimateEnergy},
}};

constexpr int kIdDash = 1;
constexpr int kIdFire = 2;
constexpr int kFallbackDraws = 3;  // flash, dash, fire
constexpr int kEnergyForFallbackOnly = 120;

int Fallback(int firstIDSkill) {
  return firstIDSkill == kIdFire ? kIdDash : engine::Random::Range(0, kFallbackDraws);
}

}  // namespace

const BotLevelRules& RulesFor(Level level) { return kLevelRules[static_cast<size_t>(level)]; }

std::optional<Level> LevelForStage(OfflineMode mode, int stage) {
  for (const StageRange& r : kStageLevels)
    if (r.mode == mode && stage >= r.first && stage <= r.last) return r.level;
  return std::nullopt;
}

const char* StageKey(OfflineMode mode) {
  switch (mode) {
    case OfflineMode::Campaign:
      return match_keys::kCurrentIDCampaign;
    case OfflineMode::Tournament:
      return match_keys::kCurrentIDTournament;
    case OfflineMode::Challenge:
      return match_keys::kCurrentIDChallenge;
    case OfflineMode::Training:
    case OfflineMode::Other:
    case OfflineMode::Exhibition:
      break;
  }
  return nullptr;
}

// The id must be 0 to 4; ReleaseSpecial returns on -1 before it gets here.
const BotSpecial& SpecialFor(int idSkill) { return kSpecials[static_cast<size_t>(idSkill)]; }

int ChooseSpecialId(int energy, int firstIDSkill) {
  if (energy >= kEnergyForFallbackOnly) return Fallback(firstIDSkill);
  // Fire drawn here stands even right after a fire; only the fallback rules out that repeat.
  const int drawn = engine::Random::Range(0, kSpecialCount);
  return energy >= SpecialFor(drawn).energyNeeded ? drawn : Fallback(firstIDSkill);
}

}  // namespace game
