// quillfen-client-preview: runs the client on a scene without the game's start-up, for trying the
// renderer, the input and the sound. Plays the game's fight when built with its content, else (or with
// --scene ClientPreview) a preview scene of primitives and widgets. Saves go to memory only.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/client/game_client.h"
#include "app/client/preview/preview_scene.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/render/quality_settings.h"
#include "engine/runtime/standard_systems.h"
#include "engine/store/saved_state.h"
#ifdef QUILLFEN_PREVIEW_WITH_CONTENT
#include "app/quick_start.h"
#include "app/screenshot_facts.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "game/progression/database.h"
#endif

namespace {

int Usage() {
  std::fprintf(
      stderr,
      "usage: quillfen-client-preview [--scene NAME] [--window WxH] [--fullscreen] [--quality 0..2]\n"
      "                               [--screenshot FILE.png --at-frame N] [--frame-stats]\n");
  return 2;
}

// The engine lives inside the store's lifetime: its teardown may still write saved state.
int Play(platform::ClientOptions options, std::string scene, int quality) {
  engine::Engine engine;
  engine::AddStandardSystems(engine);
  engine::QualitySettings::SetQualityLevel(quality);
#ifdef QUILLFEN_PREVIEW_WITH_CONTENT
  if (auto error = content::RegisterScenes()) {
    std::fprintf(stderr, "quillfen-client-preview: the game's data is broken: %s\n", error->c_str());
    return 1;
  }
  if (scene.empty()) scene = content::kGameplayOffline;
  if (scene == content::kGameplayOffline) {
    // What the menu hands a fight: the default quick start, as `quillfen --fight` does.
    engine::GameObject* database = engine::CreateGameObject("Database");
    database->AddComponent<game::Database>();
    engine::DontDestroyOnLoad(database);
    app::WriteHandOver(app::QuickStart{});
    if (!options.screenshotPath.empty()) app::RecordScreenshotFacts(engine);
  }
#endif
  preview::RegisterPreviewScene();
  if (scene.empty()) scene = preview::kPreviewScene;
  if (!engine::SceneManager::IsRegistered(scene)) {
    std::fprintf(stderr, "quillfen-client-preview: no scene '%s'\n", scene.c_str());
    return 2;
  }
  options.firstScene = scene;
  // Escape always offers to leave the preview.
  return client::RunGameClient(engine, options, [] { return true; });
}

}  // namespace

int main(int argc, char** argv) {
  platform::ClientOptions options;
  std::string scene;
  int quality = 2;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool more = i + 1 < argc;
    if (arg == "--window" && more) {
      if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2 || options.width < 1 ||
          options.height < 1)
        return Usage();
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--screenshot" && more) {
      options.screenshotPath = argv[++i];
    } else if (arg == "--at-frame" && more) {
      options.screenshotFrame = std::atoi(argv[++i]);
    } else if (arg == "--frame-stats") {
      options.frameStats = true;
    } else if (arg == "--scene" && more) {
      scene = argv[++i];
    } else if (arg == "--quality" && more) {
      quality = std::atoi(argv[++i]);
    } else {
      return Usage();
    }
  }
  if (!platform::DisplayAvailable()) {
    std::fprintf(stderr, "quillfen-client-preview: no display to open a window on\n");
    return 1;
  }

  engine::Random::InitState(1);
  const std::unique_ptr<engine::SaveStore> store = engine::SaveStore::OpenInMemory();
  engine::SavedState::Use(store.get());
  const int code = Play(options, scene, quality);
  engine::SavedState::Use(nullptr);
  return code;
}
