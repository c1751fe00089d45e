/*
 * Checks a quick-start request and writes it into the saved state for the fight scene to pick up.
 * One table of modes drives both steps: Validate takes the stage limit from it, WriteHandOver the
 * key to store the stage under. Validate must pass first, because WriteHandOver uses the table
 * entry without checking that the mode was found.
 */
#include "quick_start.h"

#include <array>

#include "echoed_value.h"
#include "engine/store/saved_state.h"
#include "game/progression/database.h"
#include "game/rules/match_keys.h"

namespace app {

namespace {

using engine::SavedState;
namespace keys = game::match_keys;

struct ModeLadder {
  const char* mode;
  const char* stageKey;  // null: the mode has no stages
  // A count, so valid stages run from 0 to stages - 1; the 1 for Training admits only the default
  // stage 0.
  int stages;
};

constexpr std::array<ModeLadder, 4> kModes = {{
    {"Campaign", keys::kCurrentIDCampaign, 12},
    {"Tournament", keys::kCurrentIDTournament, 5},
    {"Challenge", keys::kCurrentIDChallenge, 4},
    {"Training", nullptr, 1},
}};

// The messages in Validate spell out the ranges 0-11 and 0-6 by hand, so change them together with
// these limits.
constexpr int kCharacters = 12;
constexpr int kMaps = 7;

// The match is exact, including case. The pointer refers to a static table, so it stays valid.
const ModeLadder* FindMode(const std::string& mode) {
  for (const ModeLadder& m : kModes)
    if (mode == m.mode) return &m;
  return nullptr;
}

}  // namespace

std::optional<std::string> Validate(const QuickStart& q) {
  if (q.character < 0 || q.character >= kCharacters)
    return "--character takes 0-11, not " + std::to_string(q.character);
  const ModeLadder* m = FindMode(q.mode);
  if (!m) return "--mode takes Campaign, Tournament, Challenge or Training, not " + Echoed(q.mode);
  if (q.stage < 0 || q.stage >= m->stages) {
    if (!m->stageKey) return "--stage does not apply to Training";
    return "--stage for " + q.mode + " takes 0-" + std::to_string(m->stages - 1) + ", not " +
           std::to_string(q.stage);
  }
  if (q.map && (*q.map < 0 || *q.map >= kMaps)) return "--map takes 0-6, not " + std::to_string(*q.map);
  return std::nullopt;
}

void WriteHandOver(const QuickStart& q) {
  const ModeLadder* m = FindMode(q.mode);
  SavedState::SetString("ModeGame", "Offline");
  SavedState::SetString(keys::kTypeOffline, m->mode);
  SavedState::SetInt(keys::kIDMainPlayer, q.character);
  if (m->stageKey) SavedState::SetInt(m->stageKey, q.stage);
  // The match runner reads these scores back after each round, so points left from an earlier
  // match would count towards this one.
  SavedState::SetInt(keys::kScorePlayer1, 0);
  SavedState::SetInt(keys::kScorePlayer2, 0);
  if (q.map) {
    SavedState::SetInt(keys::kIDMap, *q.map);
  } else {
    // Unwritten on a fresh save, where the menu's first run would have set -1: the first fight is arena 0.
    int next = SavedState::GetInt(keys::kIDMap, -1) + 1;
    // Wraps after the last arena: a stored 6 gives 7, which becomes 0.
    SavedState::SetInt(keys::kIDMap, next >= kMaps ? 0 : next);
  }
  // The challenge ladder is drawn anew whenever its popup opens; the quick start stands in for it.
  if (m->stageKey == keys::kCurrentIDChallenge && game::Database::Instance)
    game::Database::Instance->CreateDatableChallenge(q.character);
}

}  // namespace app
