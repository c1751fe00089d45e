// What the game knows of the frame a screenshot shows, so a test can hold the picture against facts
// the renderer did not compute. One tab-separated record per line, world units:
//   hud      <the HUD summary's JSON (hud_summary.h)>
//   fighter  <1 for the user, 2 for the opponent> <object path> <x> <y> <z>   (the body box's centre)
//   camera   <x> <y> <z> <right x y z> <up x y z> <orthographic size>
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace app {

// The facts of the running fight; only the hud line when none runs.
std::string ScreenshotFacts();
// With $QUILLFEN_SCREENSHOT_FACTS set, `engine` writes the facts there as it quits. Call it for a
// screenshot run: the client quits right after drawing the screenshot's frame.
void RecordScreenshotFacts(engine::Engine& engine);

}  // namespace app
