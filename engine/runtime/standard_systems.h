// The engine modules a game scene runs with, added in the order the frame needs them.
#pragma once

namespace engine {

class Engine;

// Adds input, UI, physics, animation, audio and the saved-state commit, in that order. Input comes before
// the UI so pointer events are latched before widgets see them.
void AddStandardSystems(Engine& engine);

}  // namespace engine
