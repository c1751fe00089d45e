/*
 * Translates SDL events into queued engine input and tells the caller what an event asks of the
 * window. Handle is the entry point and passes mouse, finger and controller events to their own
 * methods. These keep the state that single events lack: whether the left button is held, which
 * pointer id each finger has, and which slot each controller occupies. Pointer positions are
 * converted with the sizes last given to SetWindowGeometry, so it has to be called before the
 * first pointer event and again whenever the window changes size.
 */
#include "platform/sdl/input_backend.h"

#include <algorithm>

#include "engine/input/input.h"
#include "platform/sdl/input_mapping.h"
#include "platform/view/game_viewport.h"

namespace platform {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;
using engine::PointerEvent;
using engine::PointerKind;

InputBackend::~InputBackend() {
  // The pads own their controllers. A pad attached with a null controller has nothing to close.
  for (Pad& pad : pads_)
    if (pad.controller) SDL_GameControllerClose(pad.controller);
}

void InputBackend::SetWindowGeometry(int windowWidth, int windowHeight, int drawableWidth,
                                     int drawableHeight) {
  // Sizes are kept at 1 or more, so a window reported as zero wide still gives a usable scale.
  windowWidth_ = std::max(1, windowWidth);
  windowHeight_ = std::max(1, windowHeight);
  drawableWidth_ = std::max(1, drawableWidth);
  drawableHeight_ = std::max(1, drawableHeight);
  const Viewport game = GameViewport(drawableWidth_, drawableHeight_);
  gameOrigin_ = {static_cast<float>(game.x), static_cast<float>(game.y)};
}

engine::Vector2 InputBackend::InGame(engine::Vector2 drawablePixels) const {
  // Nothing is clipped here: a point left of or below the viewport's corner comes out with
  // negative coordinates.
  return drawablePixels - gameOrigin_;
}

WindowAction InputBackend::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return WindowAction::Quit;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // The engine keeps the held state itself; auto-repeat would read as fresh presses.
      if (e.key.repeat) return WindowAction::None;
      const bool down = e.type == SDL_KEYDOWN;
      // Queued before the window action is chosen, so F11 and Escape reach the engine as keys too.
      // Their releases are queued as well, but only the press returns an action.
      if (auto key = KeyFromScancode(e.key.keysym.scancode)) Input::QueueKey(*key, down);
      if (down && e.key.keysym.scancode == SDL_SCANCODE_F11) return WindowAction::ToggleFullscreen;
      if (down && e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) return WindowAction::Escape;
      return WindowAction::None;
    }
    case SDL_TEXTINPUT:
      Input::QueueText(e.text.text);
      return WindowAction::None;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      HandleMouse(e);
      return WindowAction::None;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      HandleFinger(e);
      return WindowAction::None;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      HandleController(e);
      return WindowAction::None;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          return WindowAction::Resized;
        case SDL_WINDOWEVENT_EXPOSED:
          return WindowAction::Exposed;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          // Both events can arrive for one minimise; forgetting the pointers twice does no harm.
          ForgetPointers();
          return WindowAction::FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          return WindowAction::FocusGained;
        default:
          return WindowAction::None;
      }
    default:
      return WindowAction::None;
  }
}

void InputBackend::ForgetPointers() {
  // A button or finger still down comes back as a fresh press, not as the end of a cancelled one.
  mouseDown_ = false;
  fingers_.clear();
}

void InputBackend::HandleMouse(const SDL_Event& e) {
  // Touches arrive as fingers; SDL's mouse copies of them would press twice.
  const Uint32 which = e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which;
  if (which == SDL_TOUCH_MOUSEID) return;
  if (e.type == SDL_MOUSEMOTION) {
    // Motion counts only as a drag with the left button held; hovering queues nothing.
    if (!mouseDown_) return;
    Input::QueuePointer({PointerKind::Move, 0,
                         InGame(WindowToScreen(e.motion.x, e.motion.y, windowWidth_, windowHeight_,
                                               drawableWidth_, drawableHeight_))});
    return;
  }
  if (e.button.button != SDL_BUTTON_LEFT) return;
  const bool down = e.type == SDL_MOUSEBUTTONDOWN;
  // Ignores an event that changes nothing, such as the release that follows after ForgetPointers
  // has cleared the flag. Without this the engine would get an Up for a press it no longer knows.
  if (down == mouseDown_) return;
  mouseDown_ = down;
  Input::QueuePointer({down ? PointerKind::Down : PointerKind::Up, 0,
                       InGame(WindowToScreen(e.button.x, e.button.y, windowWidth_, windowHeight_,
                                             drawableWidth_, drawableHeight_))});
}

int InputBackend::PointerOfFinger(SDL_FingerID finger, bool create) {
  for (const auto& [id, pointer] : fingers_)
    if (id == finger) return pointer;
  if (!create) return -1;
  // The lowest free id, so pointer ids stay small however many touches come and go.
  int pointer = 1;
  // If fingers hold ids 1 and 2 and the first one lifts, the next touch gets 1 again while the
  // other keeps 2. The search starts at 1 because 0 belongs to the mouse.
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == pointer; }))
    ++pointer;
  fingers_.emplace_back(finger, pointer);
  return pointer;
}

void InputBackend::HandleFinger(const SDL_Event& e) {
  const engine::Vector2 at = InGame(TouchToScreen(e.tfinger.x, e.tfinger.y, drawableWidth_, drawableHeight_));
  // Only a touch-down may create an id. A move or lift from a finger that was forgotten when the
  // window lost focus gets -1 and is dropped.
  const int pointer = PointerOfFinger(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
  if (pointer < 0) return;
  switch (e.type) {
    case SDL_FINGERDOWN:
      Input::QueuePointer({PointerKind::Down, pointer, at});
      break;
    case SDL_FINGERMOTION:
      Input::QueuePointer({PointerKind::Move, pointer, at});
      break;
    default:
      Input::QueuePointer({PointerKind::Up, pointer, at});
      std::erase_if(fingers_, [&](const auto& f) { return f.first == e.tfinger.fingerId; });
      break;
  }
}

int InputBackend::AttachPad(SDL_JoystickID instance, SDL_GameController* controller) {
  // An instance that is already attached keeps its slot, and no second connection is queued for
  // it.
  if (PadOf(instance) >= 0) return PadOf(instance);
  for (int i = 0; i < engine::kMaxGamepads; ++i) {
    Pad& pad = pads_[static_cast<size_t>(i)];
    if (pad.used) continue;
    pad = Pad{};
    pad.used = true;
    pad.instance = instance;
    pad.controller = controller;
    Input::QueueGamepadConnected(i, true);
    return i;
  }
  return -1;
}

// Resetting the whole slot keeps held bumpers, triggers and stick values from leaking into the
// next controller that takes it. The other pads stay where they are, so their indices remain valid
// for the engine.
void InputBackend::DetachPad(SDL_JoystickID instance) {
  const int i = PadOf(instance);
  if (i < 0) return;
  Pad& pad = pads_[static_cast<size_t>(i)];
  if (pad.controller) SDL_GameControllerClose(pad.controller);
  pad = Pad{};
  Input::QueueGamepadConnected(i, false);
}

int InputBackend::PadOf(SDL_JoystickID instance) const {
  for (int i = 0; i < engine::kMaxGamepads; ++i)
    if (pads_[static_cast<size_t>(i)].used && pads_[static_cast<size_t>(i)].instance == instance) return i;
  return -1;
}

// Reports the two sources of one shoulder as a single button. With bumper and trigger both held,
// letting go of the trigger still queues the shoulder as pressed; it reads as released only once
// both are up. The caller must store the new bumper or trigger state first.
void InputBackend::QueueShoulder(int pad, int side) {
  const Pad& p = pads_[static_cast<size_t>(pad)];
  const auto s = static_cast<size_t>(side);
  Input::QueueGamepadButton(pad, side == 0 ? GamepadButton::LeftShoulder : GamepadButton::RightShoulder,
                            p.bumper[s] || p.trigger[s]);
}

void InputBackend::HandleController(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
    if (!controller) return;
    // A device-added event carries a device index, while the removal, button and axis events carry
    // an instance id. The pad is therefore filed under the id read from the opened controller.
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // Once attached, the controller belongs to its slot. With every slot taken nothing would hold
    // it, so it is closed at once.
    if (AttachPad(instance, controller) < 0) SDL_GameControllerClose(controller);
    return;
  }
  if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
    DetachPad(e.cdevice.which);
    return;
  }
  const int pad = PadOf(e.type == SDL_CONTROLLERAXISMOTION ? e.caxis.which : e.cbutton.which);
  if (pad < 0) return;
  Pad& p = pads_[static_cast<size_t>(pad)];
  if (e.type == SDL_CONTROLLERAXISMOTION) {
    switch (e.caxis.axis) {
      case SDL_CONTROLLER_AXIS_LEFTX:
      case SDL_CONTROLLER_AXIS_LEFTY: {
        (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? p.rawX : p.rawY) = e.caxis.value;
        // SDL sends one axis per event, but the dead zone depends on both, so the other axis is
        // taken from its last raw value. Both results are queued because moving X alone can carry
        // the stick out of the dead zone and change Y as well.
        const engine::Vector2 stick = StickFromRaw(p.rawX, p.rawY);
        Input::QueueGamepadAxis(pad, GamepadAxis::X, stick.x);
        Input::QueueGamepadAxis(pad, GamepadAxis::Y, stick.y);
        break;
      }
      case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
        const int side = e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? 0 : 1;
        const bool pressed = e.caxis.value >= kTriggerThreshold;
        // An analogue trigger sends many values during one pull. Only crossing the threshold
        // counts: going from 16383 to 16384 queues a press, and further travel queues nothing.
        if (pressed == p.trigger[static_cast<size_t>(side)]) break;
        p.trigger[static_cast<size_t>(side)] = pressed;
        QueueShoulder(pad, side);
        break;
      }
      default:
        break;
    }
    return;
  }
  const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
  const auto button = static_cast<SDL_GameControllerButton>(e.cbutton.button);
  if (button == SDL_CONTROLLER_BUTTON_LEFTSHOULDER || button == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) {
    const int side = button == SDL_CONTROLLER_BUTTON_LEFTSHOULDER ? 0 : 1;
    p.bumper[static_cast<size_t>(side)] = down;
    QueueShoulder(pad, side);
    return;
  }
  if (auto mapped = ButtonFromController(button)) Input::QueueGamepadButton(pad, *mapped, down);
}

}  // namespace platform
