#include "game_run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "content/scenes.h"
#include "demo_scene.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/runtime/standard_systems.h"
#include "engine/services/house_ads.h"
#include "engine/store/saved_state.h"
#include "game/progression/database.h"
#include "hud_summary.h"
#include "match_runner.h"
#include "quick_start.h"

namespace app {

namespace {

// The ad unit the house ads answer to; any non-empty name loads.
constexpr const char* kHouseAdUnit = "quillfen-house-rewarded";

// Frames of the headless run, from --frames or --seconds.
int HeadlessFrames(const CommandLine& cl) {
  if (cl.frames) return static_cast<int>(*cl.frames);
  return static_cast<int>(cl.seconds * 60.0f + 0.5f);
}

int RunDemo(const CommandLine& cl) {
  engine::Engine engine;
  demo::RegisterDemoScene();
  engine.LoadSceneNow("Demo");
  engine.RunFrames(HeadlessFrames(cl));
  std::printf("%s\n", demo::Summary().c_str());
  return 0;
}

// The engine's systems, the save, the game's scenes and the quick-start hand-over: what every run of the
// game sets up before its first scene. Touches no window code.
struct SetUp {
  std::unique_ptr<engine::SaveStore> store;
  std::optional<std::string> broken;  // why the game's data cannot be played
};

SetUp SetUpGame(engine::Engine& engine, const CommandLine& cl) {
  SetUp out;
  engine::AddStandardSystems(engine);
  out.store = engine::SaveStore::Open(cl.savePath.empty() ? engine::SaveStore::DefaultPath() : cl.savePath);
  engine::SavedState::Use(out.store.get());
  // What happened to the save, in the player's words (the log line above it says why).
  if (const std::string notice = out.store->notice(); !notice.empty())
    std::fprintf(stderr, "quillfen: %s\n", notice.c_str());
  // No advertising network on the desktop: the rewarded ads (double experience) are our own house ads.
  engine::UseRewardedAds(&engine.AddSystem<engine::HouseAdService>(), kHouseAdUnit);
  out.broken = content::RegisterScenes();
  if (out.broken) return out;
  // The progression store lives across scenes; made first so the hand-over can use it.
  engine::GameObject* database = engine::CreateGameObject("Database");
  database->AddComponent<game::Database>();
  engine::DontDestroyOnLoad(database);
  WriteHandOver(cl.quickStart);
  return out;
}

// What only a window shows, asked of a run without one.
int NoDisplay(const CommandLine& cl) {
  std::fprintf(stderr, "quillfen: no display to open the window on (%s needs one)\n",
               cl.showcase ? "--showcase" : "--screenshot");
  return 1;
}

bool NeedsWindow(const CommandLine& cl) { return !cl.screenshotPath.empty() || cl.showcase; }

// `window`: the window may be wanted, and is used when its display can be opened.
int RunGame(const CommandLine& cl, const WindowSupport* window) {
  if (!window && NeedsWindow(cl)) return NoDisplay(cl);
  engine::Engine engine;
  SetUp setUp;
  bool windowed = false;
  if (window) {
    // Connecting to the display takes a while: the game sets up meanwhile, which needs no window.
    std::thread worker([&] { setUp = SetUpGame(engine, cl); });
    windowed = window->displayAvailable();
    worker.join();
  } else {
    setUp = SetUpGame(engine, cl);
  }

  int code = 0;
  if (setUp.broken) {
    std::fprintf(stderr, "quillfen: the game's data is broken: %s\n", setUp.broken->c_str());
    code = 1;
  } else if (windowed) {
    code = window->run(engine, cl);
  } else if (NeedsWindow(cl)) {
    code = NoDisplay(cl);
  } else {
    engine.LoadSceneNow(content::kGameplayOffline);
    engine.RunFrames(HeadlessFrames(cl));
    std::printf("%s\n", HudSummary().c_str());
  }
  if (!engine.quitRequested()) engine.Quit();
  engine::UseRewardedAds(nullptr, "");
  engine::SavedState::Use(nullptr);
  return code;
}

// One whole match with the autopilot on the user's fighter; the summary goes to stdout.
int RunAutopilotMatch(const CommandLine& cl, unsigned long long seed) {
  MatchOptions options;
  options.quickStart = cl.quickStart;
  options.autopilot = *cl.autopilot;
  if (cl.maxFrames) options.maxFrames = *cl.maxFrames;
  options.seed = seed;
  options.savePath = cl.savePath;
  options.checkInvariants = cl.checkInvariants;
  const MatchReport report = RunMatch(options);
  if (!report.error.empty()) std::fprintf(stderr, "quillfen: %s\n", report.error.c_str());
  for (const InvariantViolation& v : report.violations)
    std::fprintf(stderr, "quillfen: invariant broken: %s\n", ToText(v, seed).c_str());
  if (report.exitCode == 0 || report.exitCode == 3 || report.exitCode == 4) {
    const std::string summary = cl.summaryText ? ToText(report) : ToJson(report) + "\n";
    std::printf("%s", summary.c_str());
  }
  return report.exitCode;
}

}  // namespace

bool DisplayNamed() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
}

int RunQuillfen(int argc, char** argv, const WindowSupport* window) {
  CommandLine cl;
  if (auto error = Parse(std::vector<std::string>(argv + 1, argv + argc), cl)) {
    std::fprintf(stderr, "quillfen: %s (see quillfen --help)\n", error->c_str());
    return 2;
  }
  if (cl.help) {
    std::printf("%s", kUsage);
    return 0;
  }
  unsigned long long seed =
      cl.seed ? *cl.seed
              : static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  engine::Random::InitState(seed);
  if (cl.autopilot) return RunAutopilotMatch(cl, seed);
  if (cl.demo) return RunDemo(cl);
  return RunGame(cl, cl.headless ? nullptr : window);
}

}  // namespace app
