// First run: the twelve characters' stars and starting stats, then the campaigns and tournaments.
#include <array>

#include "engine/store/saved_state.h"
#include "game/progression/database.h"
#include "game/progression/progression_keys.h"

namespace game {

namespace keys = progression_keys;

namespace {

// Stars of HP, Damage, Defense, Magic by character id; each row adds up to 12.
constexpr std::array<std::array<int, keys::kStatCount>, keys::kCharacterCount> kStars = {{
    {3, 3, 3, 3},
    {4, 2, 4, 2},
    {2, 4, 2, 4},
    {3, 5, 2, 2},
    {2, 3, 5, 2},
    {2, 3, 2, 5},
    {5, 2, 3, 2},
    {4, 4, 2, 2},
    {4, 2, 2, 4},
    {2, 4, 2, 4},
    {3, 4, 2, 3},
    {3, 2, 4, 3},
}};

constexpr int kStartLevel = 1;
constexpr int kStartMaxLevel = 10;

}  // namespace

void Database::CreateFirstDatabase() {
  using engine::SavedState;
  for (int id = 0; id < keys::kCharacterCount; ++id) {
    for (int stat = 0; stat < keys::kStatCount; ++stat)
      SavedState::SetInt(keys::CharacterStatKey(id, stat, "Star"), kStars[id][stat]);
    for (int stat = 0; stat < keys::kStatCount; ++stat)
      SetOriginal(id, stat, RollStartingStat(stat, kStars[id][stat]));
    SetLevelCharacter(id, kStartLevel);
    SetMaxLevel(id, kStartMaxLevel);
    // "Exp" stays unwritten and reads 0.
  }
  for (int c = 0; c < keys::kCharacterCount; ++c) CreateDatableCampaign(c);
  for (int c = 0; c < keys::kCharacterCount; ++c) CreateDatableTournament(c);
}

}  // namespace game
