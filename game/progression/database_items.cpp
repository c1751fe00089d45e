// Items ("Inventory", a flat bonus per stat) and runes (a percentage of the base stat): their flags,
// levels, values and level-ups.
#include "engine/core/random.h"
#include "engine/store/saved_state.h"
#include "game/progression/database.h"
#include "game/progression/full_stat.h"
#include "game/progression/progression_keys.h"

namespace game {

namespace keys = progression_keys;
using engine::SavedState;

namespace {

// The one level-up path for items and runes; `kind` picks the key family. The gain is added to the
// stored value, not recomputed from the level: value 12 at level 3 with gain 5 becomes 17 at level
// 4. An earlier draw therefore can't be derived again from the level.
void LevelUp(int idCharacter, const char* kind, int id, int gain) {
  const std::string value = keys::ItemKey(idCharacter, kind, id, "Value");
  const std::string level = keys::ItemKey(idCharacter, kind, id, "Level");
  // Widened to 64 bits before adding, since an int sum past the maximum would be undefined
  // behaviour before the clamp could see it.
  SavedState::SetInt(value, progression_math::ClampToInt(int64_t{SavedState::GetInt(value)} + gain));
  SavedState::SetInt(level, progression_math::ClampToInt(int64_t{SavedState::GetInt(level)} + 1));
}

}  // namespace

// Inclusive ranges: the tuning maxima can be drawn.
int Database::RollItemGain(int stat) {
  // Range excludes its upper end for ints, hence the + 1: the default tuning calls Range(10, 91)
  // and draws 10 to 90.
  if (stat == keys::kHP) return engine::Random::Range(minHPInventoryStart, maxHPInventoryStart + 1);
  return engine::Random::Range(minNotHPInventoryStart, maxNotHPInventoryStart + 1);
}
// No stat parameter, because a rune is a percentage and one range suits HP as well as the small
// stats: a rune value of 5 on a base of 400 adds 20.
int Database::RollRuneGain() { return engine::Random::Range(minRuneStart, maxRuneStart + 1); }

// Availability and unlocking are separate flags under separate keys; setting one leaves the other,
// the level and the value untouched. Repeating the call just writes the same mark again.
void Database::SetAvailableInventory(int idCharacter, int id) {
  SavedState::SetString(keys::ItemKey(idCharacter, keys::kInventory, id, "Available"), keys::kYes);
}
void Database::SetAvailableRune(int idCharacter, int id) {
  SavedState::SetString(keys::ItemKey(idCharacter, keys::kRune, id, "Available"), keys::kYes);
}
std::string Database::ReturnAvailableInventory(int idCharacter, int id) {
  return SavedState::GetString(keys::ItemKey(idCharacter, keys::kInventory, id, "Available"));
}
std::string Database::ReturnAvailableRune(int idCharacter, int id) {
  return SavedState::GetString(keys::ItemKey(idCharacter, keys::kRune, id, "Available"));
}

void Database::SetUnlockInventory(int idCharacter, int id) {
  SavedState::SetString(keys::ItemKey(idCharacter, keys::kInventory, id, "Unlock"), keys::kYes);
}
void Database::SetUnlockRune(int idCharacter, int id) {
  SavedState::SetString(keys::ItemKey(idCharacter, keys::kRune, id, "Unlock"), keys::kYes);
}
std::string Database::ReturnUnlockInventory(int idCharacter, int id) {
  return SavedState::GetString(keys::ItemKey(idCharacter, keys::kInventory, id, "Unlock"));
}
std::string Database::ReturnUnlockRune(int idCharacter, int id) {
  return SavedState::GetString(keys::ItemKey(idCharacter, keys::kRune, id, "Unlock"));
}

// Overwrites the stored value without touching the level, so a caller that sets one must set the
// other to keep the pair in step.
void Database::SetValueInventory(int idCharacter, int id, int value) {
  SavedState::SetInt(keys::ItemKey(idCharacter, keys::kInventory, id, "Value"), value);
}
void Database::SetValueRune(int idCharacter, int id, int value) {
  SavedState::SetInt(keys::ItemKey(idCharacter, keys::kRune, id, "Value"), value);
}
int Database::ReturnValueInventory(int idCharacter, int id) {
  return SavedState::GetInt(keys::ItemKey(idCharacter, keys::kInventory, id, "Value"));
}
int Database::ReturnValueRune(int idCharacter, int id) {
  return SavedState::GetInt(keys::ItemKey(idCharacter, keys::kRune, id, "Value"));
}

// Changes only the recorded level. The bonus in a fight comes from the value, so raising the level
// here makes nothing stronger; NextLevelInventory moves both.
void Database::SetLevelInventory(int idCharacter, int id, int Level) {
  SavedState::SetInt(keys::ItemKey(idCharacter, keys::kInventory, id, "Level"), Level);
}
void Database::SetLevelRune(int idCharacter, int id, int Level) {
  SavedState::SetInt(keys::ItemKey(idCharacter, keys::kRune, id, "Level"), Level);
}
int Database::ReturnLevelInventory(int idCharacter, int id) {
  return SavedState::GetInt(keys::ItemKey(idCharacter, keys::kInventory, id, "Level"));
}
int Database::ReturnLevelRune(int idCharacter, int id) {
  return SavedState::GetInt(keys::ItemKey(idCharacter, keys::kRune, id, "Level"));
}

// The item id doubles as the stat index: id 0 draws from the HP range, the others from the smaller
// one.
void Database::NextLevelInventory(int idCharacter, int id) {
  LevelUp(idCharacter, keys::kInventory, id, RollItemGain(id));
}
void Database::NextLevelRune(int idCharacter, int id) {
  LevelUp(idCharacter, keys::kRune, id, RollRuneGain());
}

}  // namespace game
