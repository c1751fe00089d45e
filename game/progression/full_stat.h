// The fight-stat formula shared by the user's characters and the ladder opponents (internal).
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game::progression_math {

// Saved values come from outside: wide arithmetic, pinned to the int range, so a tampered save
// cannot overflow.
inline int ClampToInt(int64_t v) {
  return static_cast<int>(
      std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// base + flat item bonus + base × rune percent / 100, the division dropping the remainder.
inline int FullStat(int base, int itemValue, int runePercent) {
  return ClampToInt(int64_t{base} + itemValue + int64_t{base} * runePercent / 100);
}

inline int SumOfFour(int a, int b, int c, int d) { return ClampToInt(int64_t{a} + b + c + d); }

}  // namespace game::progression_math
