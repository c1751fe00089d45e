#include "content/scenes.h"

#include "content/fight_scene.h"
#include "content/fighter_controller.h"
#include "engine/core/scene_manager.h"

namespace content {

std::optional<std::string> RegisterScenes() {
  // A fighter without its controller cannot fight; better to refuse to start than to misbehave.
  if (const auto& controller = LoadFighterController(); !controller) return controller.error;

  // "MainMenu" registers first once it exists (the logo screen loads it), then the fight scenes;
  // "GameplayOnline" joins with the online work.
  engine::SceneManager::Register(kGameplayOffline, BuildGameplayOffline);
  return std::nullopt;
}

}  // namespace content
