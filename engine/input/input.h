// Input: what the game reads each frame (keys, pointers, typed text, gamepads) and what the backend
// queues between frames. The state lives in the engine's InputSystem, so each Engine starts clean;
// without an InputSystem every query reads "nothing pressed".
//
// Events queued between two frames take effect in the next frame's BeginFrame. A key pressed and
// released between two frames reads down and up in that frame, and not held.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math/vector.h"
#include "engine/input/gamepad.h"
#include "engine/input/key_code.h"
#include "engine/input/pointer_event.h"

namespace engine {

class Input {
 public:
  // Keys this frame.
  static bool GetKey(KeyCode key);      // held
  static bool GetKeyDown(KeyCode key);  // went down this frame
  static bool GetKeyUp(KeyCode key);    // went up this frame

  // Pointers this frame: the events in arrival order, and the pointers that are down.
  static const std::vector<PointerEvent>& pointerEvents();
  static const std::vector<Pointer>& pointers();
  // The pointer with that id while it is down, else nullptr (valid for the current call only).
  static const Pointer* GetPointer(int pointerId);

  // UTF-8 text typed since the last frame.
  static const std::string& inputString();

  // Gamepads, pad 0..kMaxGamepads-1. A pad that is not connected reads all zero.
  static bool IsGamepadConnected(int pad);
  static bool GetButton(int pad, GamepadButton button);
  static bool GetButtonDown(int pad, GamepadButton button);
  static bool GetButtonUp(int pad, GamepadButton button);
  static float GetAxis(int pad, GamepadAxis axis);

  // Screen size in pixels (1920x1080 until the backend says otherwise). Takes effect at once.
  static int screenWidth();
  static int screenHeight();
  static void SetScreenSize(int width, int height);

  // Backend side: raw events for the next frame. Bad values log one line and are dropped.
  static void QueueKey(KeyCode key, bool down);
  static void QueuePointer(const PointerEvent& event);
  static void QueueText(const std::string& utf8);
  static void QueueGamepadConnected(int pad, bool connected);
  static void QueueGamepadButton(int pad, GamepadButton button, bool down);
  static void QueueGamepadAxis(int pad, GamepadAxis axis, float value);
};

}  // namespace engine
