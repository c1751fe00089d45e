// Database lifecycle: the singleton and the once-per-installation generation.
#include "game/progression/database.h"

#include "engine/core/world.h"
#include "engine/store/saved_state.h"
#include "game/progression/progression_keys.h"
#include "game/progression/saved_bounds.h"

namespace game {

namespace keys = progression_keys;

Database* Database::Instance = nullptr;

namespace {
constexpr const char* kFirstRunMarker = "FirstTimeCreateFirstDatabase";
}

void Database::Awake() {
  if (Instance != nullptr && Instance != this) {
    // A later scene's copy: the first one already owns the store and has generated it.
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
  // From here on, every number read from the save is held to its range.
  UseSavedBounds();

  // Generation and marker land in the same frame, so the frame's single commit keeps them together.
  if (engine::SavedState::GetString(kFirstRunMarker).empty()) {
    CreateFirstDatabase();
    engine::SavedState::SetString(kFirstRunMarker, keys::kYes);
  }
}

void Database::OnDestroy() {
  if (Instance != this) return;
  Instance = nullptr;
  engine::SavedState::UseBounds(nullptr);
}

}  // namespace game
