// InputSystem: owns the input state behind Input and latches the queued events in BeginFrame. Add it
// before any system that reads input in its own BeginFrame (the UISystem).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/gamepad.h"
#include "engine/input/key_code.h"
#include "engine/input/pointer_event.h"

namespace engine {

class InputSystem : public EngineSystem {
 public:
  static constexpr int kDefaultScreenWidth = 1920;
  static constexpr int kDefaultScreenHeight = 1080;

  // The system of the running engine, or nullptr.
  static InputSystem* Current();

  void BeginFrame() override;
  // Losing focus releases everything held: the matching key-ups may never arrive.
  void OnPause(bool paused) override;

  // The frame whose events were latched last (Time::frameCount()); lets later systems check the order.
  int latchedFrame() const { return latchedFrame_; }

  // The state Input reads and writes; see input.h.
  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
  const std::vector<Pointer>& pointers() const { return pointers_; }
  const Pointer* GetPointer(int pointerId) const;
  const std::string& inputString() const { return inputString_; }
  bool IsGamepadConnected(int pad) const;
  bool GetButton(int pad, GamepadButton button) const;
  bool GetButtonDown(int pad, GamepadButton button) const;
  bool GetButtonUp(int pad, GamepadButton button) const;
  float GetAxis(int pad, GamepadAxis axis) const;
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void SetScreenSize(int width, int height);

  void QueueKey(KeyCode key, bool down);
  void QueuePointer(const PointerEvent& event);
  void QueueText(const std::string& utf8);
  void QueueGamepadConnected(int pad, bool connected);
  void QueueGamepadButton(int pad, GamepadButton button, bool down);
  void QueueGamepadAxis(int pad, GamepadAxis axis, float value);

 private:
  // Held state with this frame's edges; shared by keys and pad buttons.
  struct Edge {
    bool held = false;
    bool down = false;
    bool up = false;
    void Press(bool press);
  };
  struct Pad {
    bool connected = false;
    std::array<Edge, kGamepadButtonCount> buttons{};
    std::array<float, kGamepadAxisCount> axes{};
  };
  struct PadEvent {
    enum class Type { Connect, Button, Axis } type;
    int pad;
    int index;
    float value;
  };
  struct KeyEvent {
    KeyCode key;
    bool down;
  };

  void LatchPointer(const PointerEvent& event);
  void LatchPad(const PadEvent& event);
  const Pad* ConnectedPad(int pad) const;

  std::array<Edge, kKeyCount> keys_{};
  std::array<Pad, kMaxGamepads> pads_{};
  std::vector<PointerEvent> pointerEvents_;
  std::vector<Pointer> pointers_;
  std::string inputString_;
  int screenWidth_ = kDefaultScreenWidth;
  int screenHeight_ = kDefaultScreenHeight;
  int latchedFrame_ = -1;

  std::vector<KeyEvent> queuedKeys_;
  std::vector<PointerEvent> queuedPointers_;
  std::vector<PadEvent> queuedPads_;
  std::string queuedText_;
};

}  // namespace engine
