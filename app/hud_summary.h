// A one-line JSON picture of the fight HUD: what the headless runner prints.
#pragma once

#include <string>

namespace app {

// Both fighters' HP, energy, level, name and combat power as their panels show them, the banner text
// and the match state. An empty object when no fight is running.
std::string HudSummary();

}  // namespace app
