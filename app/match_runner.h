// The headless match: the quick-start fight played to its end, best of three, with a bot of its own on
// the user's fighter (the autopilot) against the opponent's bot. Each round reloads the fight scene as
// the game does; the report says who won and how (see match_report.h).
#pragma once

#include <string>

#include "match_report.h"
#include "quick_start.h"

namespace app {

inline constexpr long long kDefaultMaxFrames = 60LL * 60 * 60;  // 60 minutes of 1/60 s frames

struct MatchOptions {
  QuickStart quickStart;
  int autopilot = 3;  // level 1-5 of the bot on the user's fighter
  long long maxFrames = kDefaultMaxFrames;
  unsigned long long seed = 0;
  std::string savePath;          // empty: a fresh save that lives in memory only
  bool checkInvariants = false;  // check the fight's rules every frame (fight_invariants.h); exit 4 if broken
  // Nothing is drawn, so the view-only components (cameras, scrolling, particles) do not run; the match
  // plays the same either way.
  bool simulationOnly = true;
};

// Runs the whole match in an engine of its own (none may be running). Seeds the random source.
MatchReport RunMatch(const MatchOptions& options);

}  // namespace app
