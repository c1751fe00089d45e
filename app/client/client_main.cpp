// quillfen-client: the game with its window (SDL2 + OpenGL). `quillfen` hands it the command lines that
// want the window; run directly it takes the same options, and plays headless without a display.
#include <string>

#include "app/client/game_client.h"
#include "app/game_run.h"
#include "app/screenshot_facts.h"
#include "content/scenes.h"
#include "content/showcase_scene.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/render/quality_settings.h"
#include "engine/store/saved_state.h"

namespace {

// The graphics quality --quality asks for, else the one the settings panel saved; a saved value it never
// offers changes nothing.
void ApplyQuality(const app::CommandLine& cl) {
  const int quality = cl.quality ? *cl.quality : engine::SavedState::GetInt("Quality");
  if (quality >= 0 && quality < engine::QualitySettings::levelCount())
    engine::QualitySettings::SetQualityLevel(quality);
}

platform::ClientOptions WindowOptions(const app::CommandLine& cl) {
  platform::ClientOptions options;
  options.firstScene = cl.showcase ? content::kShowcase : content::kGameplayOffline;
  options.width = cl.windowWidth;
  options.height = cl.windowHeight;
  options.fullscreen = cl.fullscreen;
  options.screenshotPath = cl.screenshotPath;
  options.screenshotFrame = cl.screenshotFrame;
  options.frameStats = cl.frameStats;
  if (cl.frames) options.quitAfterFrames = static_cast<int>(*cl.frames);
  return options;
}

// Escape asks to leave the game from the menu and the attract mode; in a fight it pauses instead, and
// the pause panel leads to the menu.
bool TopScreen() {
  const std::string name = engine::SceneManager::GetActiveScene().name;
  return name == content::kMainMenu || name == content::kShowcase;
}

int RunWindow(engine::Engine& engine, const app::CommandLine& cl) {
  ApplyQuality(cl);
  if (!cl.screenshotPath.empty()) app::RecordScreenshotFacts(engine);
  return client::RunGameClient(engine, WindowOptions(cl), TopScreen);
}

constexpr app::WindowSupport kWindow{platform::DisplayAvailable, RunWindow};

}  // namespace

int main(int argc, char** argv) { return app::RunQuillfen(argc, argv, &kWindow); }
