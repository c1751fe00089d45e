// What a headless match leaves behind: per round the frames of play, HP left, hits landed by kind and
// specials used by each side, a hash of every frame's fighter state, and the match result.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Hits by the reaction they raised on the fighter that was hit, in the order the fighter handles them.
inline constexpr std::array<const char*, 9> kHitKinds = {
    "skillNormal",       "skillStun",       "attackNormal",     "attackStun",    "subAttack",
    "guardAttackNormal", "guardAttackStun", "guardSkillNormal", "guardSkillStun"};
inline constexpr std::array<const char*, 7> kSpecialKinds = {"dash",     "flash",   "fire", "skill",
                                                             "ultimate", "powerUp", "grab"};

struct SideTally {
  std::array<int, kHitKinds.size()> hits{};  // landed by this side
  std::array<int, kSpecialKinds.size()> specials{};
};

enum class Side { Player1 = 0, Player2 = 1 };  // the user's fighter, the opponent

struct RoundReport {
  int round = 0;
  std::optional<Side> winner;  // nothing while the round was still being fought
  int framesPlayed = 0;        // frames of the match state Playing
  std::array<int, 2> hp{};
  std::array<SideTally, 2> sides{};
  uint64_t hash = 0;
};

// A rule of the fight broken, found by the invariant checker (--check-invariants).
struct InvariantViolation {
  long long frame = 0;  // the match's frame, counted as MatchReport::frames counts them
  int side = -1;        // 0 player1, 1 player2, -1 neither (the camera, an effect)
  std::string invariant;
  std::string detail;
};

struct MatchReport {
  // 0 decided, 1 the game could not start, 3 stopped by the frame limit, 4 an invariant broken
  int exitCode = 0;
  std::string error;  // why the game could not start; not part of the summary
  unsigned long long seed = 0;
  std::string mode;
  int stage = 0;
  int character = 0;
  int autopilot = 0;    // level 1-5 of the bot on the user's fighter
  int opponentBot = 0;  // level 1-5 of the opponent's bot, 0 for none
  std::optional<Side> winner;
  std::array<int, 2> score{};
  long long frames = 0;  // every frame simulated, count-ins and banners included
  std::vector<RoundReport> rounds;
  uint64_t hash = 0;  // over every frame of the match
  // With the invariants checked; not part of the summary.
  std::vector<InvariantViolation> violations;
  int knockbacksMeasured = 0;
};

// One line of JSON; integers and strings only, so equal reports print byte for byte the same.
std::string ToJson(const MatchReport& report);
// The same for people: a few lines per round, counts of zero left out.
std::string ToText(const MatchReport& report);
// One line: "seed 129, frame 4312, player2: state-held: ...".
std::string ToText(const InvariantViolation& violation, unsigned long long seed);

}  // namespace app
