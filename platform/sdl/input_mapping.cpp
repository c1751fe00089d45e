/*
 * Pure conversions from SDL's codes, raw axis values and window points to the engine's keys,
 * buttons and coordinates. They keep no state, so they can be called in any order. Codes without
 * an engine counterpart give an empty result, which the caller has to check. Sticks and positions
 * are both flipped vertically, because SDL's y grows downwards and the engine's grows upwards.
 */
#include "platform/sdl/input_mapping.h"

#include <algorithm>
#include <cmath>

namespace platform {

using engine::GamepadButton;
using engine::KeyCode;

std::optional<KeyCode> KeyFromScancode(SDL_Scancode s) {
  // Letters and the digits 1 to 9 are mapped by their distance from the first of the run, so
  // KeyCode must list A to Z and Alpha1 to Alpha9 consecutively and in SDL's order. Zero sits
  // after 9 in SDL's list and is handled in the switch.
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (s - SDL_SCANCODE_A));
  // SDL lists the number row 1…9 then 0.
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
  switch (s) {
    case SDL_SCANCODE_0:
      return KeyCode::Alpha0;
    case SDL_SCANCODE_UP:
      return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
      return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT:
      return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT:
      return KeyCode::RightArrow;
    case SDL_SCANCODE_ESCAPE:
      return KeyCode::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return KeyCode::Return;
    case SDL_SCANCODE_SPACE:
      return KeyCode::Space;
    case SDL_SCANCODE_LSHIFT:
      return KeyCode::LeftShift;
    case SDL_SCANCODE_F11:
      return KeyCode::F11;
    case SDL_SCANCODE_TAB:
      return KeyCode::Tab;
    case SDL_SCANCODE_BACKSPACE:
      return KeyCode::Backspace;
    default:
      return std::nullopt;
  }
}

std::optional<GamepadButton> ButtonFromController(SDL_GameControllerButton b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DPadRight;
    default:
      return std::nullopt;
  }
}

engine::Vector2 StickFromRaw(int rawX, int rawY) {
  // The clamp matters at one end only: -32768 / 32767 falls slightly below -1.
  auto unit = [](int raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); };
  const engine::Vector2 v{unit(rawX), -unit(rawY)};
  const float m = v.magnitude();
  if (m <= kStickDeadZone) return {};
  // Rescale past the dead zone so a small push starts small instead of jumping.
  const float scaled = std::min(1.0f, (m - kStickDeadZone) / (1.0f - kStickDeadZone));
  // Dividing by m keeps the direction and sets the new length. A push of 0.59 becomes (0.59 -
  // 0.18) / 0.82 = 0.5 long, while a full diagonal with m near 1.41 is capped at length 1. The
  // early return above also keeps m from being zero here.
  return v * (scaled / m);
}

engine::Vector2 WindowToScreen(int x, int y, int windowWidth, int windowHeight, int drawableWidth,
                               int drawableHeight) {
  const float sx =
      windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
  const float sy =
      windowHeight > 0 ? static_cast<float>(drawableHeight) / static_cast<float>(windowHeight) : 1.0f;
  // With a 1280×720 window on a 2560×1440 drawable, the point (0, 0) becomes (1, 1439): half a
  // window unit is one pixel, measured in from the top-left corner.
  return {(static_cast<float>(x) + 0.5f) * sx,
          static_cast<float>(drawableHeight) - (static_cast<float>(y) + 0.5f) * sy};
}

engine::Vector2 TouchToScreen(float x, float y, int drawableWidth, int drawableHeight) {
  // Touches are already continuous fractions, so no half-pixel shift is added.
  return {x * static_cast<float>(drawableWidth), (1.0f - y) * static_cast<float>(drawableHeight)};
}

}  // namespace platform
