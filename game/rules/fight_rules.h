// The fight's numbers that more than one part of the game reads (the fighter, its bot, the match and
// the panels): one home each.
#pragma once

namespace game::fight_rules {

// Energy each special move costs. Dash and flash pay in the first step of their own sequence; fire,
// skill and ultimate at the press. A cooling move's button shows it ready only with this much energy,
// and the bot chooses a move only when it can pay for it.
inline constexpr int kDashEnergy = 30;
inline constexpr int kFlashEnergy = 30;
inline constexpr int kFireEnergy = 30;
inline constexpr int kSkillEnergy = 60;
inline constexpr int kUltimateEnergy = 90;
// What the cheapest special costs: below it no special can be played.
inline constexpr int kCheapestSpecialEnergy = 30;

// A match is best of three: the first side to win this many rounds takes it (and its panel shows this
// many round marks).
inline constexpr int kRoundsToWin = 2;

}  // namespace game::fight_rules
