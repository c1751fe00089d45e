/*
 * Keeps the scene builders and the requested scene in the current Engine's state, so these calls
 * need an Engine. LoadScene only records an index in pending, and a later valid request replaces
 * an earlier one.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

SceneManager::State& SceneManager::state() { return Engine::Current().sceneState(); }

void SceneManager::Register(const std::string& name, Builder builder) {
  auto& s = state();
  for (auto& [n, b] : s.builders) {
    if (n == name) {
      // Replacing in place keeps the scene's build index, so a pending request still means the
      // same name.
      b = std::move(builder);
      return;
    }
  }
  s.builders.emplace_back(name, std::move(builder));
}

bool SceneManager::IsRegistered(const std::string& name) {
  for (auto& [n, b] : state().builders)
    if (n == name) return true;
  return false;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(state().builders.size()); }

void SceneManager::LoadScene(const std::string& name) {
  auto& s = state();
  for (size_t i = 0; i < s.builders.size(); ++i) {
    if (s.builders[i].first == name) {
      s.pending = static_cast<int>(i);
      return;
    }
  }
  // An earlier valid request stays pending.
  Log::Error("no scene named '", name, "' is registered");
}

void SceneManager::LoadScene(int buildIndex) {
  auto& s = state();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(s.builders.size())) {
    Log::Error("no scene with build index ", buildIndex);
    return;
  }
  s.pending = buildIndex;
}

Scene SceneManager::GetActiveScene() { return state().active; }

}  // namespace engine
