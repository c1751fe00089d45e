// Character look-ups: stars, base and full stats, combat power, level and experience.
#include "engine/store/saved_state.h"
#include "game/progression/database.h"
#include "game/progression/full_stat.h"
#include "game/progression/progression_keys.h"

namespace game {

namespace keys = progression_keys;
using engine::SavedState;

using keys::kDamage;
using keys::kDefense;
using keys::kHP;
using keys::kMagic;

// The stat indexes kStatNames unchecked and must be 0 to 3. Stars steer the starting roll and the
// level gains, for the user's characters as well as for ladder opponents.
int Database::ReturnStar(int id, int stat) {
  return SavedState::GetInt(keys::CharacterStatKey(id, stat, "Star"));
}
int Database::ReturnStarHP(int id) { return ReturnStar(id, kHP); }
int Database::ReturnStarDamage(int id) { return ReturnStar(id, kDamage); }
int Database::ReturnStarDefense(int id) { return ReturnStar(id, kDefense); }
int Database::ReturnStarMagic(int id) { return ReturnStar(id, kMagic); }

// The stat without items and runes. NextLevelCharacter reads it, adds a gain and writes it back
// through SetOriginal.
int Database::ReturnOriginal(int id, int stat) {
  return SavedState::GetInt(keys::CharacterStatKey(id, stat, "Original"));
}
int Database::ReturnOriginalHP(int id) { return ReturnOriginal(id, kHP); }
int Database::ReturnOriginalDamage(int id) { return ReturnOriginal(id, kDamage); }
int Database::ReturnOriginalDefense(int id) { return ReturnOriginal(id, kDefense); }
int Database::ReturnOriginalMagic(int id) { return ReturnOriginal(id, kMagic); }
// Saves the value as it comes; clamping is up to the caller, as NextLevelCharacter does.
void Database::SetOriginal(int id, int stat, int value) {
  SavedState::SetInt(keys::CharacterStatKey(id, stat, "Original"), value);
}
void Database::SetOriginalHP(int id, int value) { SetOriginal(id, kHP, value); }
void Database::SetOriginalDamage(int id, int value) { SetOriginal(id, kDamage, value); }
void Database::SetOriginalDefense(int id, int value) { SetOriginal(id, kDefense, value); }
void Database::SetOriginalMagic(int id, int value) { SetOriginal(id, kMagic, value); }

// Level, maximum level and experience are three separate keys: setting one neither reads nor
// changes the others, so a caller has to keep them in step.
void Database::SetLevelCharacter(int id, int value) {
  SavedState::SetInt(keys::Key("Character", id, "Level"), value);
}
// Challenge opponents are built at this level.
int Database::ReturnLevelCharacter(int id) { return SavedState::GetInt(keys::Key("Character", id, "Level")); }
void Database::SetMaxLevel(int id, int value) {
  SavedState::SetInt(keys::Key("Character", id, "MaxLevel"), value);
}
int Database::ReturnMaxLevel(int id) { return SavedState::GetInt(keys::Key("Character", id, "MaxLevel")); }
void Database::SetExpCharacter(int id, int value) {
  SavedState::SetInt(keys::Key("Character", id, "Exp"), value);
}
int Database::ReturnExpCharacter(int id) { return SavedState::GetInt(keys::Key("Character", id, "Exp")); }

// A locked item or rune has never been given a value, so it reads 0 and adds nothing.
int Database::ReturnFull(int id, int stat) {
  // Worked out on each call and never saved, unlike the full stats of ladder opponents, so a new
  // item, rune or level counts at once. Base 150, item 20 and rune 7 give 150 + 20 + 10 = 180, the
  // half point being dropped.
  return progression_math::FullStat(ReturnOriginal(id, stat), ReturnValueInventory(id, stat),
                                    ReturnValueRune(id, stat));
}
int Database::ReturnFullHP(int id) { return ReturnFull(id, kHP); }
int Database::ReturnFullDamage(int id) { return ReturnFull(id, kDamage); }
int Database::ReturnFullDefense(int id) { return ReturnFull(id, kDefense); }
int Database::ReturnFullMagic(int id) { return ReturnFull(id, kMagic); }
// Rounding happens in each full stat before the sum, so the four dropped remainders are not made
// up for here.
int Database::ReturnCP(int id) {
  return progression_math::SumOfFour(ReturnFullHP(id), ReturnFullDamage(id), ReturnFullDefense(id),
                                     ReturnFullMagic(id));
}

}  // namespace game
