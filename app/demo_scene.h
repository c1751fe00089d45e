// A small scene that exercises the engine without the game: orbiting bodies, a pulsing timer sequence
// and objects spawned from a template and expiring. The headless runner plays it until the game lands.
#pragma once

#include <string>

namespace demo {

// Registers the scene "Demo" with the running engine.
void RegisterDemoScene();
// One-line JSON summary of the running demo scene.
std::string Summary();

}  // namespace demo
