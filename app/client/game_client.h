// The game's side of the desktop client: hands the platform's renderer the fighters' poses and the
// portraits' colours from content, and asks before quitting when Escape is pressed on a top screen
// (elsewhere Escape is the game's: a fight's pause panel).
#pragma once

#include <functional>

#include "platform/sdl/client.h"

namespace engine {
class Engine;
}

namespace client {

// What the game's content gives the renderer.
platform::RenderContent GameRenderContent();

// Runs the platform client on the game's content; `isTopScreen` says where Escape asks to quit.
int RunGameClient(engine::Engine& engine, platform::ClientOptions options, std::function<bool()> isTopScreen);

}  // namespace client
