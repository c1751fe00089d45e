/*
 * Forwards each static call to the InputSystem found at that moment, so no state or cached pointer
 * lives here and a change of engine is picked up by the next call. Reads test the result and fall
 * back to a neutral value. Writes go through Required(), which treats a missing system as a
 * programming error.
 */
#include "engine/input/input.h"

#include <cassert>

#include "engine/input/input_system.h"

namespace engine {

namespace {
// Queueing without an InputSystem is a wiring mistake of the program, not bad outside data.
InputSystem* Required() {
  // The assert stops a build that has asserts on. With NDEBUG the null is returned instead, which
  // is why each caller tests it and drops the call.
  InputSystem* s = InputSystem::Current();
  assert(s && "queue input only in an Engine that has an InputSystem");
  return s;
}
// These back the accessors that return by reference. A temporary built in the fallback branch
// would dangle, so the empty values need static lifetime.
const std::vector<PointerEvent> kNoEvents;
const std::vector<Pointer> kNoPointers;
const std::string kNoText;
}  // namespace

bool Input::GetKey(KeyCode key) {
  const InputSystem* s = InputSystem::Current();
  return s && s->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
  const InputSystem* s = InputSystem::Current();
  return s && s->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
  const InputSystem* s = InputSystem::Current();
  return s && s->GetKeyUp(key);
}

// The returned list is cleared and refilled by the next InputSystem::BeginFrame, so copy what must
// outlive the frame.
const std::vector<PointerEvent>& Input::pointerEvents() {
  const InputSystem* s = InputSystem::Current();
  return s ? s->pointerEvents() : kNoEvents;
}
const std::vector<Pointer>& Input::pointers() {
  const InputSystem* s = InputSystem::Current();
  return s ? s->pointers() : kNoPointers;
}
const Pointer* Input::GetPointer(int pointerId) {
  const InputSystem* s = InputSystem::Current();
  return s ? s->GetPointer(pointerId) : nullptr;
}
const std::string& Input::inputString() {
  const InputSystem* s = InputSystem::Current();
  return s ? s->inputString() : kNoText;
}

bool Input::IsGamepadConnected(int pad) {
  const InputSystem* s = InputSystem::Current();
  return s && s->IsGamepadConnected(pad);
}
bool Input::GetButton(int pad, GamepadButton button) {
  const InputSystem* s = InputSystem::Current();
  return s && s->GetButton(pad, button);
}
bool Input::GetButtonDown(int pad, GamepadButton button) {
  const InputSystem* s = InputSystem::Current();
  return s && s->GetButtonDown(pad, button);
}
bool Input::GetButtonUp(int pad, GamepadButton button) {
  const InputSystem* s = InputSystem::Current();
  return s && s->GetButtonUp(pad, button);
}
float Input::GetAxis(int pad, GamepadAxis axis) {
  const InputSystem* s = InputSystem::Current();
  return s ? s->GetAxis(pad, axis) : 0.0f;
}

int Input::screenWidth() {
  const InputSystem* s = InputSystem::Current();
  // The fallback is a positive size rather than 0, so a caller may divide by it.
  return s ? s->screenWidth() : InputSystem::kDefaultScreenWidth;
}
int Input::screenHeight() {
  const InputSystem* s = InputSystem::Current();
  return s ? s->screenHeight() : InputSystem::kDefaultScreenHeight;
}
void Input::SetScreenSize(int width, int height) {
  // Setting the size counts as a write: it asserts without a system, while the two getters above
  // quietly use the defaults.
  if (InputSystem* s = Required()) s->SetScreenSize(width, height);
}

void Input::QueueKey(KeyCode key, bool down) {
  if (InputSystem* s = Required()) s->QueueKey(key, down);
}
void Input::QueuePointer(const PointerEvent& event) {
  if (InputSystem* s = Required()) s->QueuePointer(event);
}
void Input::QueueText(const std::string& utf8) {
  if (InputSystem* s = Required()) s->QueueText(utf8);
}
void Input::QueueGamepadConnected(int pad, bool connected) {
  if (InputSystem* s = Required()) s->QueueGamepadConnected(pad, connected);
}
void Input::QueueGamepadButton(int pad, GamepadButton button, bool down) {
  if (InputSystem* s = Required()) s->QueueGamepadButton(pad, button, down);
}
void Input::QueueGamepadAxis(int pad, GamepadAxis axis, float value) {
  if (InputSystem* s = Required()) s->QueueGamepadAxis(pad, axis, value);
}

}  // namespace engine
