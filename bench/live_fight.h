// A live offline fight for the per-frame benchmarks: a headless engine with the standard systems, the
// game's scenes and an in-memory save, played until the round is on. Both bots stand still unless a
// benchmark lets them fight, so a frame costs the same from one run to the next.
#pragma once

#include <memory>
#include <string>

#include "content/scenes.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/runtime/standard_systems.h"
#include "engine/store/saved_state.h"
#include "game/bot/ai.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"

namespace bench {

class LiveFight {
 public:
  explicit LiveFight(const std::string& type = "Training", int character = 0) {
    engine::Random::InitState(2024);
    engine::SavedState::Use(store_.get());
    engine::AddStandardSystems(engine);
    if (content::RegisterScenes()) return;
    engine::SavedState::SetString("ModeGame", "Offline");
    engine::SavedState::SetString("TypeOffline", type);
    engine::SavedState::SetInt("IDMainPlayer", character);
    engine.LoadSceneNow(content::kGameplayOffline);
    for (int i = 0; gm() && i < 60 * 10 && gm()->statusGame != game::StatusGame::Playing; ++i)
      engine.RunFrames(1);
    if (!gm() || gm()->statusGame != game::StatusGame::Playing) return;
    for (game::Player* p : {user(), opponent()})
      if (auto* bot = p->GetComponent<game::AI>()) bot->SetEnabled(false);
    ready_ = true;
  }
  ~LiveFight() { engine::SavedState::Use(nullptr); }
  LiveFight(const LiveFight&) = delete;
  LiveFight& operator=(const LiveFight&) = delete;

  // False when the fight never started: the benchmark should skip with an error.
  bool ready() const { return ready_; }
  static game::GameManager* gm() { return game::GameManager::Instance; }
  static game::Player* user() { return gm()->player1.get(); }
  static game::Player* opponent() { return gm()->player2.get(); }

 private:
  std::unique_ptr<engine::SaveStore> store_ = engine::SaveStore::OpenInMemory();
  bool ready_ = false;

 public:
  engine::Engine engine;
};

}  // namespace bench
