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

  // Loads the offline fight of `mode` (the store's "TypeOffline") and runs its count-in; false when play
  // never starts.
  bool StartOfflineFight(const char* mode) {
    engine::SavedState::SetString("TypeOffline", mode);
    engine.LoadSceneNow(content::kGameplayOffline);
    const auto playing = [] {
      return game::GameManager::Instance &&
             game::GameManager::Instance->statusGame == game::StatusGame::Playing;
    };
    for (int i = 0; i < 600 && !playing(); ++i) engine.RunFrames(1);
    return playing();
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
