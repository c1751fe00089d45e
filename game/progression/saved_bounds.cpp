// One line per saved number: its key pattern and its range. '#' in a pattern stands for a decimal
// number (a character id, stat, ladder or element index).
#include "game/progression/saved_bounds.h"

#include <array>
#include <cctype>

#include "game/progression/progression_keys.h"
#include "game/rules/fight_rules.h"

namespace game {

namespace {

// One row of the table. Both ends are legal values, and they are doubles so the same row type
// serves whole numbers and sliders that run from 0 to 1. The pattern views a string literal, which
// lives as long as the program, so copying a Rule is harmless.
struct Rule {
  std::string_view pattern;
  double lo;
  double hi;
};

using namespace progression_keys;

// Upper ends are inclusive, so an index range stops at count minus one: with twelve characters the
// last id is 11.
constexpr int kLastCharacter = kCharacterCount - 1;
// A score may equal the winning count, because the side that has just taken the match stands at 2,
// not 1.
constexpr int kWins = fight_rules::kRoundsToWin;
// Seconds of a day count from 0, so the last one is 86400 - 1 = 86399.
constexpr double kLastSecondOfDay = 24 * 60 * 60 - 1;

// The order of rows does not affect the result: a pattern must cover the whole key and '#' takes
// only a number, so no key fits two rows. "Character0Inventory2Level" cannot fall under
// "Character#Level", because after the 0 comes 'I', not 'L'. A new saved number needs its own row
// here, otherwise SavedBounds reports no range for it.
constexpr auto kRules = std::to_array<Rule>({
    // Characters.
    {"Character#HPStar", 2, 5},
    {"Character#DamageStar", 2, 5},
    {"Character#DefenseStar", 2, 5},
    {"Character#MagicStar", 2, 5},
    {"Character#HPOriginal", 0, kSavedStatLimit},
    {"Character#DamageOriginal", 0, kSavedStatLimit},
    {"Character#DefenseOriginal", 0, kSavedStatLimit},
    {"Character#MagicOriginal", 0, kSavedStatLimit},
    {"Character#Level", 1, kSavedLevelLimit},
    {"Character#MaxLevel", 10, kSavedLevelLimit},
    // Experience inside a level stays below what the level needs, 45 * level - 20.
    {"Character#Exp", 0, 45.0 * kSavedLevelLimit},
    {"TimeIDTry#", -1, kLastSecondOfDay},
    // Items and runes: the rune's value is a percentage of the base stat.
    {"Character#Inventory#Level", 0, kSavedLevelLimit},
    {"Character#Inventory#Value", 0, kSavedStatLimit},
    {"Character#Rune#Level", 0, kSavedLevelLimit},
    {"Character#Rune#Value", 0, 10.0 * kSavedLevelLimit},
    // Ladder opponents, alike in the three ladders.
    {"Campaign#Element#Character", 0, kLastCharacter},
    {"Challenge#Element#Character", 0, kLastCharacter},
    {"Tournament#Element#Character", 0, kLastCharacter},
    {"Campaign#Element#CharacterLevel", 1, kSavedLevelLimit},
    {"Challenge#Element#CharacterLevel", 1, kSavedLevelLimit},
    {"Tournament#Element#CharacterLevel", 1, kSavedLevelLimit},
    {"Campaign#Element#CharacterLevelItem", 0, kSavedLevelLimit},
    {"Challenge#Element#CharacterLevelItem", 0, kSavedLevelLimit},
    {"Tournament#Element#CharacterLevelItem", 0, kSavedLevelLimit},
    {"Campaign#Element#CharacterHPOriginal", 0, kSavedStatLimit},
    {"Campaign#Element#CharacterDamageOriginal", 0, kSavedStatLimit},
    {"Campaign#Element#CharacterDefenseOriginal", 0, kSavedStatLimit},
    {"Campaign#Element#CharacterMagicOriginal", 0, kSavedStatLimit},
    {"Challenge#Element#CharacterHPOriginal", 0, kSavedStatLimit},
    {"Challenge#Element#CharacterDamageOriginal", 0, kSavedStatLimit},
    {"Challenge#Element#CharacterDefenseOriginal", 0, kSavedStatLimit},
    {"Challenge#Element#CharacterMagicOriginal", 0, kSavedStatLimit},
    {"Tournament#Element#CharacterHPOriginal", 0, kSavedStatLimit},
    {"Tournament#Element#CharacterDamageOriginal", 0, kSavedStatLimit},
    {"Tournament#Element#CharacterDefenseOriginal", 0, kSavedStatLimit},
    {"Tournament#Element#CharacterMagicOriginal", 0, kSavedStatLimit},
    {"Campaign#Element#CharacterHPFull", 0, kSavedStatLimit},
    {"Campaign#Element#CharacterDamageFull", 0, kSavedStatLimit},
    {"Campaign#Element#CharacterDefenseFull", 0, kSavedStatLimit},
    {"Campaign#Element#CharacterMagicFull", 0, kSavedStatLimit},
    {"Challenge#Element#CharacterHPFull", 0, kSavedStatLimit},
    {"Challenge#Element#CharacterDamageFull", 0, kSavedStatLimit},
    {"Challenge#Element#CharacterDefenseFull", 0, kSavedStatLimit},
    {"Challenge#Element#CharacterMagicFull", 0, kSavedStatLimit},
    {"Tournament#Element#CharacterHPFull", 0, kSavedStatLimit},
    {"Tournament#Element#CharacterDamageFull", 0, kSavedStatLimit},
    {"Tournament#Element#CharacterDefenseFull", 0, kSavedStatLimit},
    {"Tournament#Element#CharacterMagicFull", 0, kSavedStatLimit},
    {"Tournament#Champion", 0, kSavedCountLimit},
    {"BestTournament", 0, kSavedCountLimit},
    // Match hand-over: -1 is a tournament with all five fights won, and the arena before the first.
    {"IDMainPlayer", 0, kLastCharacter},
    {"CurrentIDCampaign", 0, kCampaignElements - 1},
    {"CurrentIDChallenge", 0, kChallengeElements - 1},
    {"CurrentIDTournament", -1, kTournamentElements - 1},
    {"IDMap", -1, 6},
    {"ScorePlayer1", 0, kWins},
    {"ScorePlayer2", 0, kWins},
    // Progress and currency.
    {"Upgrade", 0, kSavedCountLimit},
    {"Elo", -kSavedCountLimit, kSavedCountLimit},
    {"CountRateGame", 0, kSavedCountLimit},
    {"CurrentIDItem", 0, 7},
    // Settings.
    {"Quality", 0, 2},
    {"SoundSlider", 0, 1},
    {"SensitivitySlider", 0, 1},
    // Online play, rewarded ads, more games, team members.
    {"SizeRoom", 2, 16},
    {"VideoAdRewarded", 0, 4},
    {"IDGamePopupAds", 0, kSavedCountLimit},
    {"IDSlotPlayer#", 0, kSavedCountLimit},
    {"IDSlotEnemy#", 0, kSavedCountLimit},
    {"TankMaxLevelHP#", 0, kSavedLevelLimit},
    {"TankMaxLevelDamage#", 0, kSavedLevelLimit},
    {"TankCurLevelHP#", 0, kSavedLevelLimit},
    {"TankCurLevelDamage#", 0, kSavedLevelLimit},
    {"CurrentIDSlot", 0, 2},
    {"TypeUpgrade", 0, kSavedCountLimit},
});

// The whole key against the pattern; '#' takes a decimal number, a leading '-' allowed.
bool Matches(std::string_view pattern, std::string_view key) {
  // k is the next unread character of the key. With "Character#Level" and "Character12Level", the
  // letters advance it to 9, '#' takes "12" and moves it to 11, and "Level" brings it to 16, the
  // key's length.
  size_t k = 0;
  for (const char p : pattern) {
    if (p != '#') {
      // The size test comes first, so a key shorter than its pattern fails here instead of being
      // read past its end.
      if (k >= key.size() || key[k] != p) return false;
      ++k;
      continue;
    }
    // At most one sign is taken, which fits the way Key() writes a negative integer.
    if (k < key.size() && key[k] == '-') ++k;
    // Marks where the digits start, after any sign. The loop then takes every digit it can; that
    // needs no backtracking, since no pattern has a digit right after '#'.
    const size_t digits = k;
    while (k < key.size() && std::isdigit(static_cast<unsigned char>(key[k]))) ++k;
    // A '#' needs at least one digit, so neither "CharacterLevel" nor "Character-Level" fits
    // "Character#Level".
    if (k == digits) return false;
  }
  // Leftover text is a mismatch. "Campaign2Element10CharacterLevel" runs through all of
  // "Campaign#Element#Character" with "Level" still unread, so it goes on to its own row.
  return k == key.size();
}

}  // namespace

// A linear scan that stops at the first fitting row: "Character3Level" gives 1 to 10000. It
// depends on nothing but the constant table, so the same key always gets the same answer.
std::optional<engine::ReadBounds> SavedBounds(std::string_view key) {
  for (const Rule& rule : kRules)
    if (Matches(rule.pattern, key)) return engine::ReadBounds{rule.lo, rule.hi};
  // Flags and other strings, such as "TypeOffline", end here.
  return std::nullopt;
}

// Hands over the function's address, so there is no object to keep alive. Database::OnDestroy
// passes nullptr to the same call to end it.
void UseSavedBounds() { engine::SavedState::UseBounds(&SavedBounds); }

}  // namespace game
