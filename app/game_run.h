// One run of the game as the command line asks: the whole match under the autopilot, the demo scene, the
// quick-start fight headless, or the fight in the window. Shared by the headless executable (`quillfen`,
// no window code at all) and the client (`quillfen-client`), which adds the window.
#pragma once

#include "command_line.h"

namespace engine {
class Engine;
}

namespace app {

// What a window adds to a run; the headless executable has none.
struct WindowSupport {
  bool (*displayAvailable)();
  // Plays the scenes registered in `engine` in the window; returns the exit code.
  int (*run)(engine::Engine& engine, const CommandLine& cl);
};

// Parses argv and runs the game; `window` null means never a window.
int RunQuillfen(int argc, char** argv, const WindowSupport* window);

// True when the environment names a display a window could open on (SDL would probe nothing else).
bool DisplayNamed();

}  // namespace app
