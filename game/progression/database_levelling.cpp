// Stat generation by stars and levelling: the starting roll, the per-level gain, the experience curve.
#include "engine/core/random.h"
#include "game/progression/database.h"
#include "game/progression/full_stat.h"
#include "game/progression/progression_keys.h"

namespace game {

namespace keys = progression_keys;

// HP rolls 200 wide around 100 per star; the other stats 30 wide from 10 per star.
int Database::RollStartingStat(int stat, int stars) {
  switch (stat) {
    case keys::kHP:
      return engine::Random::Range(minHPStart + 100 * stars - 100, minHPStart + 100 * stars + 100);
    case keys::kDamage:
      return engine::Random::Range(minDamageStart + 10 * stars - 10, minDamageStart + 10 * stars + 20);
    case keys::kDefense:
      return engine::Random::Range(minDefenseStart + 10 * stars - 10, minDefenseStart + 10 * stars + 20);
    default:
      return engine::Random::Range(minMagicStart + 10 * stars - 10, minMagicStart + 10 * stars + 20);
  }
}

// Both ends come from the tuning fields, the upper one exclusive.
int Database::RollLevelGain(int stat, int stars) {
  switch (stat) {
    case keys::kHP:
      return engine::Random::Range(minHPCharacterStart + 10 * stars - 10,
                                   maxHPCharacterStart + 10 * stars - 10);
    case keys::kDamage:
      return engine::Random::Range(minDamageCharacterStart + stars - 1, maxDamageCharacterStart + stars - 1);
    case keys::kDefense:
      return engine::Random::Range(minDefenseCharacterStart + stars - 1,
                                   maxDefenseCharacterStart + stars - 1);
    default:
      return engine::Random::Range(minMagicCharacterStart + stars - 1, maxMagicCharacterStart + stars - 1);
  }
}

void Database::NextLevelCharacter(int id) {
  for (int stat = 0; stat < keys::kStatCount; ++stat) {
    const int gain = RollLevelGain(stat, ReturnStar(id, stat));
    SetOriginal(id, stat, progression_math::ClampToInt(int64_t{ReturnOriginal(id, stat)} + gain));
  }
  SetLevelCharacter(id, progression_math::ClampToInt(int64_t{ReturnLevelCharacter(id)} + 1));
}

int Database::ReturnExpToNextLevel(int level) {
  return progression_math::ClampToInt(45 * int64_t{level} - 20);
}
int Database::ReturnExpReceiveByLevel(int level) {
  return progression_math::ClampToInt(15 * int64_t{level} + 10);
}

}  // namespace game
