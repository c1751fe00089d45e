/*
 * Turns the saved mode name into an OfflineMode by exact, case-sensitive comparison, reading the
 * saved state anew at each call.
 */
#include "game/rules/match_keys.h"

#include "engine/store/saved_state.h"

namespace game {

OfflineMode OfflineModeFromName(const std::string& name) {
  if (name == "Campaign") return OfflineMode::Campaign;
  if (name == "Tournament") return OfflineMode::Tournament;
  if (name == "Challenge") return OfflineMode::Challenge;
  if (name == "Training") return OfflineMode::Training;
  // Empty and unknown names both land here; Exhibition has no name, so it is never returned.
  return OfflineMode::Other;
}

OfflineMode CurrentOfflineMode() {
  return OfflineModeFromName(engine::SavedState::GetString(match_keys::kTypeOffline));
}

}  // namespace game
