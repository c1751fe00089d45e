// How SDL's keys, controller buttons, sticks and window coordinates map onto the engine's input model.
// Keys map by position (scancode), so WASD stays WASD on any keyboard layout.
#pragma once

#include <SDL2/SDL.h>

#include <optional>

#include "engine/core/math/vector.h"
#include "engine/input/gamepad.h"
#include "engine/input/key_code.h"

namespace platform {

std::optional<engine::KeyCode> KeyFromScancode(SDL_Scancode scancode);
std::optional<engine::GamepadButton> ButtonFromController(SDL_GameControllerButton button);

// A stick axis from SDL's −32768..32767 (y grows downwards) to the engine's −1..1 with y up. The
// dead zone is radial over both axes, so a resting stick reads exactly zero.
engine::Vector2 StickFromRaw(int rawX, int rawY);
inline constexpr float kStickDeadZone = 0.18f;
// Triggers pressed past this share count as the shoulder button on their side.
inline constexpr int kTriggerThreshold = 16384;

// Screen pixels (origin bottom-left, y up) of a window point (origin top-left, in window units that
// may differ from pixels on high-density screens). The point is the pixel's centre.
engine::Vector2 WindowToScreen(int x, int y, int windowWidth, int windowHeight, int drawableWidth,
                               int drawableHeight);
// The same for a touch given as fractions 0..1 of the window, from the top-left.
engine::Vector2 TouchToScreen(float x, float y, int drawableWidth, int drawableHeight);

}  // namespace platform
