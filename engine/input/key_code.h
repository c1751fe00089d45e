// Keyboard keys the game reads. The backend maps its own key codes onto these.
#pragma once

namespace engine {

// clang-format off
enum class KeyCode {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  Escape,
  Return,  // the Enter key
  Space,
  LeftShift,
  F11,
  Tab,
  Backspace,
  Count  // not a key: the number of keys
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(KeyCode::Count);

}  // namespace engine
