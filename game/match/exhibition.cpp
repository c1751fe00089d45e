#include "game/match/exhibition.h"

#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

namespace game {

Exhibition* Exhibition::Instance = nullptr;

namespace {

// Bots below this never guard, power up or grab: not much of a show.
constexpr int kLowestLevel = static_cast<int>(AI::Level::Level3);
constexpr int kLevelCount = static_cast<int>(AI::Level::Level5) + 1;

}  // namespace

void Exhibition::Awake() {
  if (Instance != nullptr && Instance != this) {
    // A later round's copy: the running exhibition goes on.
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
  scene_ = engine::SceneManager::GetActiveScene().name;
  DrawNextMatch();
}

void Exhibition::Update() {
  if (engine::SceneManager::GetActiveScene().name != scene_) engine::Destroy(gameObject());
}

void Exhibition::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void Exhibition::DrawNextMatch() {
  if (characterCount > 0) {
    characters[0] = engine::Random::Range(0, characterCount);
    // Never the same character twice in one bout.
    characters[1] = characterCount > 1
                        ? (characters[0] + engine::Random::Range(1, characterCount)) % characterCount
                        : characters[0];
  }
  map = mapCount > 0 ? engine::Random::Range(0, mapCount) : 0;
  level = static_cast<AI::Level>(engine::Random::Range(kLowestLevel, kLevelCount));
  score = {0, 0};
}

}  // namespace game
