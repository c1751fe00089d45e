// The desktop client loop: an SDL2 window with an OpenGL 3.3 core renderer (using only what OpenGL ES 3.0
// also has), SDL2 input and audio. It drives an engine whose scenes are registered, on the real clock,
// until the window closes or the game quits.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/view/render_content.h"

namespace engine {
class Engine;
}

namespace platform {

struct ClientOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  // Loaded once the window is open, so the scene wakes knowing the screen's real size (the fight camera
  // picks its zoom from the screen's shape as it wakes). Empty: the engine's scene is already loaded.
  std::string firstScene;
  // With a path: render exact 1/60 s frames off the real clock, write frame `screenshotFrame` as a PNG to
  // this path, and exit.
  std::string screenshotPath;
  int screenshotFrame = 120;
  // With a path (or $QUILLFEN_SCREENSHOT_LAYOUT), the screenshot also writes where that frame drew its
  // widgets and animated models (format in screenshot.h).
  std::string screenshotLayoutPath;
  // Above 0: quit once that many frames were presented (on the real clock, unlike screenshots).
  int quitAfterFrames = 0;
  // Print the main-thread CPU time per frame (median, p99) and the frames rendered, after exit.
  bool frameStats = false;
  // The game's poses and portrait colours.
  RenderContent content;
  // Escape, which the game's own keys read too; the window's close button never comes here.
  std::function<void()> onEscape;
};

// True when a display is there to open a window on (the client falls back to headless otherwise).
bool DisplayAvailable();

// Runs the client; returns the process exit code (0 on a clean quit).
int RunClient(engine::Engine& engine, const ClientOptions& options);

}  // namespace platform
