// The range of every number the game keeps in the saved state, so that a hand-edited or damaged save
// cannot hand the game a level of -2^31 or an opponent that does not exist.
#pragma once

#include <optional>
#include <string_view>

#include "engine/store/saved_state.h"

namespace game {

// Effectively no limit for a player, and far enough from the int range that the game's sums and
// products on these values cannot overflow.
inline constexpr int kSavedLevelLimit = 10000;
inline constexpr int kSavedStatLimit = 1000000;
inline constexpr int kSavedCountLimit = 1000000000;

// The bounds of the saved number `key`, or none for a key that holds no number (or is not the game's).
std::optional<engine::ReadBounds> SavedBounds(std::string_view key);

// Makes every read through engine::SavedState keep to SavedBounds. The live Database does it when it
// wakes, and ends it when it is destroyed.
void UseSavedBounds();

}  // namespace game
