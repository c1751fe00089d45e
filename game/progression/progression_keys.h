// Saved-state key names of the progression store (internal to game/progression).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

namespace game::progression_keys {

inline constexpr int kCharacterCount = 12;
inline constexpr int kStatCount = 4;
inline constexpr int kCampaignElements = 12;
inline constexpr int kChallengeElements = 4;
inline constexpr int kTournamentElements = 5;

// Stat order, used for stars, items, runes and every per-stat key.
inline constexpr int kHP = 0, kDamage = 1, kDefense = 2, kMagic = 3;
// In stat order; the same words name the per-stat keys of characters and of ladder opponents.
inline constexpr std::array<const char*, kStatCount> kStatNames = {"HP", "Damage", "Defense", "Magic"};

inline constexpr const char* kCampaign = "Campaign";
inline constexpr const char* kChallenge = "Challenge";
inline constexpr const char* kTournament = "Tournament";
inline constexpr const char* kInventory = "Inventory";
inline constexpr const char* kRune = "Rune";

// Yes/no flags are strings.
inline constexpr const char* kYes = "OK";
inline constexpr const char* kNo = "";

namespace detail {
inline void Append(std::string& out, std::string_view text) { out += text; }
inline void Append(std::string& out, const char* text) { out += text; }
template <class T>
requires std::is_integral_v<T>
inline void Append(std::string& out, T n) {
  out += std::to_string(n);  // plain decimal, no leading zeros, '-' when negative
}
}  // namespace detail

// Concatenates fixed text and integers into a key: Key("Character", 3, "HPStar") is "Character3HPStar".
template <class... Parts>
std::string Key(const Parts&... parts) {
  std::string out;
  (detail::Append(out, parts), ...);
  return out;
}

// "Character" + id + "HP" + suffix, e.g. CharacterStatKey(3, 0, "Star") is "Character3HPStar".
inline std::string CharacterStatKey(int id, int stat, const char* suffix) {
  return Key("Character", id, kStatNames[stat], suffix);
}

// "Character" + id + "Inventory" | "Rune" + slot + field, e.g. "Character0Inventory2Value".
inline std::string ItemKey(int idCharacter, const char* kind, int slot, const char* field) {
  return Key("Character", idCharacter, kind, slot, field);
}

// Ladder + c + "Element" + e + suffix, e.g. "Campaign2Element10CharacterLevel".
inline std::string ElementKey(const char* ladder, int c, int e, std::string_view suffix) {
  return Key(ladder, c, "Element", e, suffix);
}

}  // namespace game::progression_keys
