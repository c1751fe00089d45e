// Turns SDL events into the engine's raw input: the mouse is pointer 0, each finger on a touch screen is
// one more pointer (1, 2, …), keys map by position, typed text goes to the focused input field, and up
// to four game controllers become engine gamepads (docs/controls.md has the mapping).
#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <vector>

#include "engine/core/math/vector.h"
#include "engine/input/gamepad.h"

namespace platform {

// What an event asks of the window and the loop, beyond the input it queued.
enum class WindowAction { None, Quit, ToggleFullscreen, Escape, Resized, Exposed, FocusLost, FocusGained };

class InputBackend {
 public:
  InputBackend() = default;
  ~InputBackend();
  InputBackend(const InputBackend&) = delete;
  InputBackend& operator=(const InputBackend&) = delete;

  // The window's size in window units and in pixels, for mapping pointer positions; they are reported
  // in pixels of the game's viewport (game_viewport.h).
  void SetWindowGeometry(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
  // Queues the engine input the event carries and says what else it means.
  WindowAction Handle(const SDL_Event& event);
  // Gives a controller a pad slot and reports it connected; -1 when all slots are taken. Device-added
  // events do this; tests attach a pad without a device.
  int AttachPad(SDL_JoystickID instance, SDL_GameController* controller);

 private:
  struct Pad {
    bool used = false;
    SDL_JoystickID instance = -1;
    SDL_GameController* controller = nullptr;
    int rawX = 0, rawY = 0;
    // A shoulder reads held while its bumper or its trigger is down.
    std::array<bool, 2> bumper{}, trigger{};
  };

  void HandleMouse(const SDL_Event& e);
  void HandleFinger(const SDL_Event& e);
  void HandleController(const SDL_Event& e);
  void DetachPad(SDL_JoystickID instance);
  int PadOf(SDL_JoystickID instance) const;
  void QueueShoulder(int pad, int side);
  int PointerOfFinger(SDL_FingerID finger, bool create);
  // The engine lets go of every pointer when the window goes away; so does the backend.
  void ForgetPointers();

  engine::Vector2 InGame(engine::Vector2 drawablePixels) const;

  int windowWidth_ = 1, windowHeight_ = 1, drawableWidth_ = 1, drawableHeight_ = 1;
  engine::Vector2 gameOrigin_;  // the viewport's corner in drawable pixels
  bool mouseDown_ = false;
  std::vector<std::pair<SDL_FingerID, int>> fingers_;  // finger → pointer id
  std::array<Pad, engine::kMaxGamepads> pads_{};
};

}  // namespace platform
