// A headless engine with the standard systems, an in-memory store and the game's scenes registered.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "content/scenes.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/runtime/standard_systems.h"
#include "engine/store/saved_state.h"
#include "game/match/game_manager.h"

namespace content_test {

class ContentTest : public ::testing::Test {
 protected:
  ContentTest() {
    engine::Random::InitState(2024);
    engine::SavedState::Use(store.get());
    engine::AddStandardSystems(engine);
    const auto error = content::RegisterScenes();
    EXPECT_FALSE(error.has_value()) << error.value_or("");
  }
  ~ContentTest() override { engine::SavedState::Use(nullptr); }

  // Loads an offline fight of `type` ("Campaign", "Training" …) with `character` as the user's fighter
  // and plays until its round is on; null when it never gets there.
  game::GameManager* PlayOfflineFight(const std::string& type, int character = 0) {
    engine::SavedState::SetString("ModeGame", "Offline");
    engine::SavedState::SetString("TypeOffline", type);
    engine::SavedState::SetInt("IDMainPlayer", character);
    engine.LoadSceneNow(content::kGameplayOffline);
    game::GameManager* gm = game::GameManager::Instance;
    for (int i = 0; gm && i < 60 * 10 && gm->statusGame != game::StatusGame::Playing; ++i)
      engine.RunFrames(1);
    return gm && gm->statusGame == game::StatusGame::Playing ? gm : nullptr;
  }

  // Whole frames covering `seconds`.
  void Seconds(float seconds) {
    engine.RunFrames(static_cast<int>(std::ceil(seconds / engine::Engine::kHeadlessFrame)));
  }

  std::unique_ptr<engine::SaveStore> store = engine::SaveStore::OpenInMemory();
  engine::Engine engine;
};

// Every object below `root` (itself included), depth first.
template <class Fn>
void ForEachInTree(engine::Transform* root, Fn&& fn) {
  fn(root);
  for (engine::Transform* child : root->children()) ForEachInTree(child, fn);
}

}  // namespace content_test
