#include "content/scenes.h"

#include "content/fight_scene.h"
#include "content/fighter_controller.h"
#include "content/main_menu_scene.h"
#include "content/showcase_scene.h"
#include "engine/core/scene_manager.h"

namespace content {

std::optional<std::string> RegisterScenes() {
  // A fighter without its controller cannot fight; better to refuse to start than to misbehave.
  if (const auto& controller = LoadFighterController(); !controller) return controller.error;

  // "MainMenu" registers first (the logo screen loads it), then the fight scenes; "GameplayOnline"
  // joins with the online work.
  engine::SceneManager::Register(kMainMenu, BuildMainMenu);
  engine::SceneManager::Register(kGameplayOffline, BuildGameplayOffline);
  engine::SceneManager::Register(kShowcase, BuildShowcase);  // the attract mode
  return std::nullopt;
}

}  // namespace content
