// A minimal gamepad model: a fixed set of buttons and one stick per pad. The client maps its
// controllers onto these.
#pragma once

namespace engine {

inline constexpr int kMaxGamepads = 4;

// clang-format off
enum class GamepadButton {
  South, East, West, North,  // the four face buttons, by position
  LeftShoulder, RightShoulder,
  Back, Start,
  DPadUp, DPadDown, DPadLeft, DPadRight,
  Count  // not a button: the number of buttons
};
// clang-format on

inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);

// The stick's two axes, each -1..1; y is positive when pushed up.
enum class GamepadAxis { X, Y, Count };

inline constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);

}  // namespace engine
