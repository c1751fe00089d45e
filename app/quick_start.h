// The quick start: what the main menu would hand over to a fight scene, from the command line.
//   --fight --character N --mode Campaign|Tournament|Challenge|Training --stage S [--map M]
#pragma once

#include <optional>
#include <string>

namespace app {

struct QuickStart {
  int character = 0;  // character id 0-11 ("CHARACTER#1" is 0)
  std::string mode = "Campaign";
  int stage = 0;           // campaign 0-11, tournament 0-4, challenge 0-3; training takes none
  std::optional<int> map;  // arena 0-6; without it the arenas rotate as the menu rotates them
};

// Why `q` cannot start, or nothing when it can.
std::optional<std::string> Validate(const QuickStart& q);

// Writes the hand-over keys ("IDMainPlayer", "TypeOffline", the ladder stage, "ModeGame", "IDMap", the
// round score) and builds the challenge ladder as its popup would. Needs the progression store running.
void WriteHandOver(const QuickStart& q);

}  // namespace app
