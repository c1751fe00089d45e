#include "app/client/client.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/client/audio_backend.h"
#include "app/client/camera_steps.h"
#include "app/client/frame_renderer.h"
#include "app/client/frame_stats.h"
#include "app/client/input_backend.h"
#include "app/client/screenshot.h"
#include "app/client/window.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

namespace client {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A hitch (a window drag, a debugger) should not arrive as one giant step.
constexpr double kLongestFrame = 0.25;
// Frames faster than this (beyond 200 Hz) mean the swap is not waiting for any display.
constexpr double kNoWaitSeconds = 0.005;
constexpr int kVsyncProbeFrames = 30;

// SDL stays up for the whole run and goes down last.
struct SdlSession {
  bool ok = false;
  SdlSession() {
    // Touches arrive as fingers and the mouse as the mouse: no synthetic copies either way.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!ok) engine::Log::Error("client: SDL does not start: ", SDL_GetError());
    if (ok && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
      engine::Log::Warning("client: no game controller support: ", SDL_GetError());
  }
  ~SdlSession() { SDL_Quit(); }
};

bool TopScreen(const ClientOptions& options) {
  if (options.isTopScreen) return options.isTopScreen();
  return engine::SceneManager::GetActiveScene().buildIndex == 0;
}

// The screen's shape is the platform's to report, like its size.
void KeepCameraAspect(engine::World& world, int width, int height) {
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(1, height));
  for (engine::Camera* camera : world.FindObjectsOfType<engine::Camera>()) camera->aspect = aspect;
}

class Loop {
 public:
  Loop(engine::Engine& engine, const ClientOptions& options) : engine_(engine), options_(options) {
    layoutPath_ = options.screenshotLayoutPath;
    if (layoutPath_.empty())
      if (const char* env = std::getenv("QUILLFEN_SCREENSHOT_LAYOUT")) layoutPath_ = env;
  }

  int Run() {
    const bool screenshot = !options_.screenshotPath.empty();
    if (!window_.Open(options_.width, options_.height, options_.fullscreen, !screenshot, false)) return 1;
    if (!renderer_.Init(window_.drawableWidth(), window_.drawableHeight())) return 1;
    if (!screenshot) audio_.Open();  // screenshots are silent: test machines have no sound card
    Geometry();
    SDL_StopTextInput();
    pacing_ = !window_.vsync();

    const int target = std::max(1, options_.screenshotFrame);
    int frames = 0;
    bool written = !screenshot;
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!engine_.quitRequested()) {
      stats_.BeginFrame();
      Events();
      if (engine_.quitRequested()) break;

      const Uint64 now = SDL_GetPerformanceCounter();
      const double real = frames == 0 ? kFrameSeconds : static_cast<double>(now - last) / ticks;
      last = now;
      KeepCameraAspect(engine_.world(), window_.drawableWidth(), window_.drawableHeight());
      engine_.Frame(static_cast<float>(screenshot ? kFrameSeconds : std::min(real, kLongestFrame)));
      TextInput();
      audio_.Sync();

      ++frames;
      const bool shoot = screenshot && frames >= target;
      FrameLayout layout;
      renderer_.Render(engine_, options_.portraitColors, shoot && !layoutPath_.empty() ? &layout : nullptr);
      if (shoot) {
        written = WriteScreenshot(options_.screenshotPath, window_.drawableWidth(), window_.drawableHeight());
        if (written && !layoutPath_.empty()) written = WriteLayout(layoutPath_, layout);
        stats_.EndFrame();
        engine_.Quit();
        break;
      }
      window_.Swap();
      stats_.EndFrame();
      if (!screenshot) Pace(last, ticks);
    }
    if (!engine_.quitRequested()) engine_.Quit();
    if (options_.frameStats) std::printf("%s\n", stats_.Report().c_str());
    return written ? 0 : 1;
  }

 private:
  void Geometry() {
    const int dw = window_.drawableWidth(), dh = window_.drawableHeight();
    input_.SetWindowGeometry(window_.width(), window_.height(), dw, dh);
    engine::Input::SetScreenSize(dw, dh);
    renderer_.Resize(dw, dh);
  }

  void Events() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (input_.Handle(e)) {
        case WindowAction::Quit:
          engine_.Quit();
          break;
        case WindowAction::ToggleFullscreen:
          window_.ToggleFullscreen();
          break;
        case WindowAction::Escape:
          if (TopScreen(options_)) engine_.Quit();
          break;
        case WindowAction::Resized:
          Geometry();
          break;
        case WindowAction::FocusLost:
          if (!paused_) engine_.Pause(paused_ = true);
          break;
        case WindowAction::FocusGained:
          if (paused_) engine_.Pause(paused_ = false);
          break;
        case WindowAction::None:
          break;
      }
      if (engine_.quitRequested()) return;
    }
  }

  // The on-screen keyboard (and desktop text input) only while a field takes text.
  void TextInput() {
    const auto* ui = engine_.GetSystem<engine::UISystem>();
    const bool want = ui && ui->focusedInputField();
    if (want != textInput_) {
      textInput_ = want;
      want ? SDL_StartTextInput() : SDL_StopTextInput();
    }
  }

  // With vsync the swap waits for the display. Without it (or where the driver accepts vsync but never
  // waits, as on a virtual X server) sleep out the rest of a 60 Hz frame instead of spinning.
  void Pace(Uint64 frameStart, double ticks) {
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticks;
    if (!pacing_ && ++measured_ <= kVsyncProbeFrames) {
      if (spent < kNoWaitSeconds) ++unwaited_;
      if (measured_ == kVsyncProbeFrames && unwaited_ > kVsyncProbeFrames / 2) pacing_ = true;
    }
    const double left = kFrameSeconds - spent;
    if (pacing_ && left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
  }

  engine::Engine& engine_;
  const ClientOptions& options_;
  std::string layoutPath_;
  Window window_;
  FrameRenderer renderer_;
  AudioBackend audio_;
  InputBackend input_;
  FrameStats stats_;
  bool paused_ = false;
  bool textInput_ = false;
  bool pacing_ = false;
  int measured_ = 0, unwaited_ = 0;
};

}  // namespace

bool DisplayAvailable() {
  // Without any of these there is nothing to probe, and SDL's probe would only print its complaints.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
    return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // SDL falls back to drawing off screen when it finds no display; that counts as one only when asked
  // for by name (SDL_VIDEODRIVER).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const bool virtualOnly = driver == "offscreen" || driver == "dummy" || driver == "evdev";
  const bool any = SDL_GetNumVideoDisplays() > 0 && (!virtualOnly || std::getenv("SDL_VIDEODRIVER"));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return any;
}

int RunClient(engine::Engine& engine, const ClientOptions& options) {
  SdlSession sdl;
  if (!sdl.ok) return 1;
  if (!engine.GetSystem<CameraSteps>()) engine.AddSystem<CameraSteps>();
  return Loop(engine, options).Run();
}

}  // namespace client
