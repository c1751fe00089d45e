#include "platform/sdl/client.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "platform/gl/frame_renderer.h"
#include "platform/gl/screenshot.h"
#include "platform/sdl/audio_backend.h"
#include "platform/sdl/frame_clock.h"
#include "platform/sdl/frame_stats.h"
#include "platform/sdl/input_backend.h"
#include "platform/sdl/window.h"
#include "platform/view/camera_steps.h"
#include "platform/view/game_viewport.h"

namespace platform {

namespace {

// Screenshots run on exact frames, off the real clock.
constexpr double kFrameSeconds = 1.0 / 60.0;

// SDL stays up for the whole run and goes down last.
struct SdlSession {
  bool ok = false;
  SdlSession() {
    // Touches arrive as fingers and the mouse as the mouse: no synthetic copies either way.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!ok) engine::Log::Error("client: SDL does not start: ", SDL_GetError());
  }
  ~SdlSession() { SDL_Quit(); }
};

// Started once the first frame is shown, as the probe takes a while; controllers already plugged in
// arrive as added devices then.
void StartControllers() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    engine::Log::Warning("client: no game controller support: ", SDL_GetError());
}

// The screen's shape is the platform's to report, like its size: the game's viewport in the window.
void KeepCameraAspect(const Viewport& screen) {
  for (engine::Camera* camera : engine::EnabledRegistry<engine::Camera>::All())
    camera->aspect = screen.aspect();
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
    if (!options_.firstScene.empty()) engine_.LoadSceneNow(options_.firstScene);
    SDL_StopTextInput();

    const int target = std::max(1, options_.screenshotFrame);
    int frames = 0;
    bool written = !screenshot;
    while (!engine_.quitRequested()) {
      if (clock_.away()) {
        WaitWhileAway();
        continue;
      }
      stats_.BeginFrame();
      Events();
      if (engine_.quitRequested()) break;
      if (clock_.away()) continue;

      if (!screenshot) PlanPacing();
      const double seconds = screenshot ? kFrameSeconds : clock_.BeginFrame(SteadySeconds());
      KeepCameraAspect(GameViewport(window_.drawableWidth(), window_.drawableHeight()));
      engine_.Frame(static_cast<float>(seconds));
      TextInput();
      audio_.Sync();

      ++frames;
      const bool shoot = screenshot && frames >= target;
      FrameLayout layout;
      renderer_.Render(engine_, options_.content, engine::Time::deltaTime(),
                       shoot && !layoutPath_.empty() ? &layout : nullptr);
      if (shoot) {
        written = WriteScreenshot(options_.screenshotPath, window_.drawableWidth(), window_.drawableHeight());
        if (written && !layoutPath_.empty()) written = WriteLayout(layoutPath_, layout);
        stats_.EndFrame();
        engine_.Quit();
        break;
      }
      window_.Swap();
      stats_.EndFrame();
      if (frames == 1) StartControllers();
      if (options_.quitAfterFrames > 0 && frames >= options_.quitAfterFrames) {
        engine_.Quit();
        break;
      }
      if (!screenshot) {
        const double now = SteadySeconds(), next = clock_.NextFrameAt(now);
        if (next > now) SleepUntil(next);
      }
    }
    if (!engine_.quitRequested()) engine_.Quit();
    if (options_.frameStats) std::printf("%s\n", stats_.Report().c_str());
    return written ? 0 : 1;
  }

 private:
  void Geometry() {
    const int dw = window_.drawableWidth(), dh = window_.drawableHeight();
    input_.SetWindowGeometry(window_.width(), window_.height(), dw, dh);
    const Viewport screen = GameViewport(dw, dh);
    engine::Input::SetScreenSize(screen.width, screen.height);
    renderer_.Resize(dw, dh);
  }

  void Events() {
    SDL_Event e;
    while (!engine_.quitRequested() && SDL_PollEvent(&e)) Handle(e);
  }

  void Handle(const SDL_Event& e) {
    switch (const WindowAction action = input_.Handle(e)) {
      case WindowAction::Quit:
        // The window's close button means it: no question (the engine commits the save as it quits).
        engine_.Quit();
        break;
      case WindowAction::ToggleFullscreen:
        window_.ToggleFullscreen();
        break;
      case WindowAction::Escape:
        if (options_.onEscape) options_.onEscape();
        break;
      case WindowAction::Resized:
        Geometry();
        redraw_ = true;
        break;
      case WindowAction::Exposed:
        redraw_ = true;
        break;
      case WindowAction::FocusLost:
      case WindowAction::FocusGained:
        // Screenshots run their exact frames whatever the window manager does.
        if (options_.screenshotPath.empty() && clock_.SetAway(action == WindowAction::FocusLost)) {
          engine_.Pause(clock_.away());
          audio_.Pause(clock_.away());
        }
        break;
      case WindowAction::None:
        break;
    }
  }

  // The game stands still until the window comes back: no frames, just the picture kept on screen.
  void WaitWhileAway() {
    SDL_Event e;
    redraw_ = false;
    if (SDL_WaitEvent(&e)) Handle(e);
    Events();
    if (redraw_ && clock_.away() && !engine_.quitRequested()) {
      renderer_.Render(engine_, options_.content, 0.0f);
      window_.Swap();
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

  // Holds the game's target frame rate: by the swap where the display refreshes a whole number of times
  // per frame, else by sleeping (vsync, where there is one, still keeps tearing away). Planned again
  // when the target changes or the window lands on a display of another rate.
  void PlanPacing() {
    const int rate = FrameClock::RateFor(engine::Time::targetFrameRate());
    const int refresh = window_.refreshRate();
    if (rate == plannedRate_ && refresh == plannedRefresh_) return;
    plannedRate_ = rate;
    plannedRefresh_ = refresh;
    const int interval = window_.vsync() ? FrameClock::SwapIntervalFor(refresh, rate) : 0;
    const bool swapPaces = interval > 0 && window_.SetSwapInterval(interval);
    if (!swapPaces && window_.vsync()) window_.SetSwapInterval(1);
    clock_.SetTarget(rate, swapPaces ? static_cast<double>(interval) / refresh : 0.0);
  }

  engine::Engine& engine_;
  const ClientOptions& options_;
  std::string layoutPath_;
  Window window_;
  FrameRenderer renderer_;
  AudioBackend audio_;
  InputBackend input_;
  FrameStats stats_;
  FrameClock clock_;
  int plannedRate_ = 0, plannedRefresh_ = -1;
  bool redraw_ = false;
  bool textInput_ = false;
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
  // Kept up for the client when there is a display: connecting to it again costs as much as the probe.
  if (!any) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return any;
}

int RunClient(engine::Engine& engine, const ClientOptions& options) {
  SdlSession sdl;
  if (!sdl.ok) return 1;
  if (!engine.GetSystem<CameraSteps>()) engine.AddSystem<CameraSteps>();
  return Loop(engine, options).Run();
}

}  // namespace platform
