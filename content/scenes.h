// The game's scenes by name, registered with the engine's scene manager.
#pragma once

#include <optional>
#include <string>

namespace content {

inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kGameplayOffline = "GameplayOffline";

// Registers every scene of the game with the running engine. Checks the compiled-in data first: when
// it is broken nothing is registered and the parser's message comes back, and the caller must not
// start the game.
[[nodiscard]] std::optional<std::string> RegisterScenes();

}  // namespace content
