/*
 * Input passes through two stages: the Queue methods check and store raw events, and BeginFrame
 * replays them into the state that the queries read. The Latch methods index arrays without
 * checks, so whatever enters a queue must already be in range. Queries check their arguments again
 * because those come straight from the caller. OnPause feeds releases into the same queues, while
 * SetScreenSize skips them and writes directly.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/utf8.h"

namespace engine {

namespace {
// An enum class can hold any int cast to it, so both ends are tested. Count itself fails the test,
// as it would index one past the array.
bool ValidKey(KeyCode key) { return static_cast<int>(key) >= 0 && static_cast<int>(key) < kKeyCount; }
bool ValidPad(int pad) { return pad >= 0 && pad < kMaxGamepads; }
bool ValidButton(GamepadButton b) {
  return static_cast<int>(b) >= 0 && static_cast<int>(b) < kGamepadButtonCount;
}
bool ValidAxis(GamepadAxis a) { return static_cast<int>(a) >= 0 && static_cast<int>(a) < kGamepadAxisCount; }
}  // namespace

InputSystem* InputSystem::Current() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->GetSystem<InputSystem>() : nullptr;
}

// Only a change of state sets an edge, so a repeated press of a held key adds no second down. The
// flags accumulate over a frame: press then release leaves down and up set with held false, and
// release then press of a held key leaves all three set.
void InputSystem::Edge::Press(bool press) {
  if (press && !held) {
    held = true;
    down = true;
  } else if (!press && held) {
    held = false;
    up = true;
  }
}

void InputSystem::BeginFrame() {
  latchedFrame_ = Time::frameCount();

  // Edges last one frame and must be cleared before the replay below sets new ones. The held flag
  // is left alone, so a key without events stays held.
  for (Edge& k : keys_) k.down = k.up = false;
  for (Pad& pad : pads_)
    for (Edge& b : pad.buttons) b.down = b.up = false;

  for (const KeyEvent& e : queuedKeys_) keys_[static_cast<size_t>(e.key)].Press(e.down);
  queuedKeys_.clear();

  // The event list covers one frame, whereas pointers_ carries over so that a press can span many
  // frames.
  pointerEvents_.clear();
  for (const PointerEvent& e : queuedPointers_) LatchPointer(e);
  queuedPointers_.clear();

  for (const PadEvent& e : queuedPads_) LatchPad(e);
  queuedPads_.clear();

  // A moved-from string has an unspecified value. The clear makes sure the next QueueText appends
  // to an empty one.
  inputString_ = std::move(queuedText_);
  queuedText_.clear();
}

void InputSystem::OnPause(bool paused) {
  if (!paused) return;
  // Releases are queued rather than applied here, so they pass through Press in the next
  // BeginFrame and give a normal up edge. A real key-up that also arrives is harmless, since Press
  // ignores a release of a key not held.
  for (int k = 0; k < kKeyCount; ++k)
    if (keys_[static_cast<size_t>(k)].held) queuedKeys_.push_back({static_cast<KeyCode>(k), false});
  for (int p = 0; p < kMaxGamepads; ++p)
    for (int b = 0; b < kGamepadButtonCount; ++b)
      if (pads_[static_cast<size_t>(p)].buttons[static_cast<size_t>(b)].held)
        queuedPads_.push_back({PadEvent::Type::Button, p, b, 0.0f});
  // The Cancel carries the last latched position. The pointer stays in pointers_ until BeginFrame
  // replays the event.
  for (const Pointer& ptr : pointers_)
    queuedPointers_.push_back({PointerKind::Cancel, ptr.pointerId, ptr.position});
}

// Keeps at most one entry per pointerId in pointers_, and passes on only events that fit that
// state, so readers see each press as Down, Moves, then one Up or Cancel.
void InputSystem::LatchPointer(const PointerEvent& e) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(),
                         [&](const Pointer& p) { return p.pointerId == e.pointerId; });
  switch (e.kind) {
    case PointerKind::Down:
      if (it != pointers_.end()) {
        // A lost release: end the old press first so every down has its up.
        Log::Warning("input: pointer ", e.pointerId, " went down twice; releasing it first");
        // This must come before the erase, which invalidates the iterator whose position it reads.
        pointerEvents_.push_back({PointerKind::Cancel, e.pointerId, it->position});
        pointers_.erase(it);
      }
      pointers_.push_back({e.pointerId, e.position, e.position});
      pointerEvents_.push_back(e);
      break;
    case PointerKind::Move:
      if (it == pointers_.end()) return;  // hover of a mouse with no button down
      it->position = e.position;
      pointerEvents_.push_back(e);
      break;
    case PointerKind::Up:
    case PointerKind::Cancel:
      // A late Up can land here after OnPause has already cancelled the pointer.
      if (it == pointers_.end()) {
        Log::Warning("input: pointer ", e.pointerId, " went up without going down; ignored");
        return;
      }
      pointers_.erase(it);
      pointerEvents_.push_back(e);
      break;
  }
}

void InputSystem::LatchPad(const PadEvent& e) {
  Pad& pad = pads_[static_cast<size_t>(e.pad)];
  switch (e.type) {
    case PadEvent::Type::Connect:
      if (e.value == 0.0f) {
        // Going through Press gives each held button an up edge in the frame of the unplugging.
        // Zeroed axes keep an old stick position from showing up on reconnect.
        for (Edge& b : pad.buttons) b.Press(false);
        pad.axes.fill(0.0f);
      }
      pad.connected = e.value != 0.0f;
      break;
    case PadEvent::Type::Button:
      // Connection is tested at replay, not when queueing, so a Connect and a button press queued
      // in the same frame both take effect in order.
      if (pad.connected) pad.buttons[static_cast<size_t>(e.index)].Press(e.value != 0.0f);
      break;
    case PadEvent::Type::Axis:
      if (pad.connected) pad.axes[static_cast<size_t>(e.index)] = e.value;
      break;
  }
}

// --- Queries ------------------------------------------------------------------------------------------

bool InputSystem::GetKey(KeyCode key) const { return ValidKey(key) && keys_[static_cast<size_t>(key)].held; }
bool InputSystem::GetKeyDown(KeyCode key) const {
  return ValidKey(key) && keys_[static_cast<size_t>(key)].down;
}
bool InputSystem::GetKeyUp(KeyCode key) const { return ValidKey(key) && keys_[static_cast<size_t>(key)].up; }

const Pointer* InputSystem::GetPointer(int pointerId) const {
  for (const Pointer& p : pointers_)
    if (p.pointerId == pointerId) return &p;
  return nullptr;
}

// Common gate for the pad queries: an out-of-range index and an unplugged pad both give nullptr,
// so callers need one test.
const InputSystem::Pad* InputSystem::ConnectedPad(int pad) const {
  if (!ValidPad(pad) || !pads_[static_cast<size_t>(pad)].connected) return nullptr;
  return &pads_[static_cast<size_t>(pad)];
}

bool InputSystem::IsGamepadConnected(int pad) const { return ConnectedPad(pad) != nullptr; }
bool InputSystem::GetButton(int pad, GamepadButton b) const {
  const Pad* p = ConnectedPad(pad);
  return p && ValidButton(b) && p->buttons[static_cast<size_t>(b)].held;
}
bool InputSystem::GetButtonDown(int pad, GamepadButton b) const {
  const Pad* p = ConnectedPad(pad);
  return p && ValidButton(b) && p->buttons[static_cast<size_t>(b)].down;
}
bool InputSystem::GetButtonUp(int pad, GamepadButton b) const {
  // Not only connected pads: one unplugged this frame still reports the releases it caused.
  const Pad* p = ValidPad(pad) ? &pads_[static_cast<size_t>(pad)] : nullptr;
  return p && ValidButton(b) && p->buttons[static_cast<size_t>(b)].up;
}
float InputSystem::GetAxis(int pad, GamepadAxis a) const {
  const Pad* p = ConnectedPad(pad);
  return p && ValidAxis(a) ? p->axes[static_cast<size_t>(a)] : 0.0f;
}

// --- Queueing -----------------------------------------------------------------------------------------

void InputSystem::SetScreenSize(int width, int height) {
  // One bad dimension rejects the pair, so the old width and height stay together.
  if (width <= 0 || height <= 0) {
    Log::Warning("input: screen size ", width, "x", height, " ignored");
    return;
  }
  screenWidth_ = width;
  screenHeight_ = height;
}

void InputSystem::QueueKey(KeyCode key, bool down) {
  if (!ValidKey(key)) {
    Log::Warning("input: unknown key code ", static_cast<int>(key), " ignored");
    return;
  }
  queuedKeys_.push_back({key, down});
}

void InputSystem::QueuePointer(const PointerEvent& e) {
  const int kind = static_cast<int>(e.kind);
  // The range test relies on Cancel being the last enumerator; a kind added after it would be
  // dropped here.
  if (kind < 0 || kind > static_cast<int>(PointerKind::Cancel) || !std::isfinite(e.position.x) ||
      !std::isfinite(e.position.y)) {
    Log::Warning("input: malformed pointer event for pointer ", e.pointerId, " ignored");
    return;
  }
  queuedPointers_.push_back(e);
}

void InputSystem::QueueText(const std::string& utf8) {
  std::u32string codePoints;
  // The whole string is decoded before anything is appended, so one bad byte drops all of this
  // call's text but none queued earlier. With valid text, "a", tab, "b" is queued as "ab".
  if (!DecodeUtf8(utf8, codePoints)) {
    Log::Warning("input: typed text is not UTF-8; ignored");
    return;
  }
  // Control characters arrive as keys (Backspace, Return), never as text.
  for (char32_t cp : codePoints)
    if (cp >= 0x20 && cp != 0x7F) AppendUtf8(queuedText_, cp);
}

void InputSystem::QueueGamepadConnected(int pad, bool connected) {
  if (!ValidPad(pad)) {
    Log::Warning("input: gamepad ", pad, " out of range; ignored");
    return;
  }
  // Connect has no index, so 0 fills the field; value carries the flag as 1 or 0.
  queuedPads_.push_back({PadEvent::Type::Connect, pad, 0, connected ? 1.0f : 0.0f});
}

void InputSystem::QueueGamepadButton(int pad, GamepadButton button, bool down) {
  if (!ValidPad(pad) || !ValidButton(button)) {
    Log::Warning("input: gamepad ", pad, " button ", static_cast<int>(button), " out of range; ignored");
    return;
  }
  queuedPads_.push_back({PadEvent::Type::Button, pad, static_cast<int>(button), down ? 1.0f : 0.0f});
}

void InputSystem::QueueGamepadAxis(int pad, GamepadAxis axis, float value) {
  if (!ValidPad(pad) || !ValidAxis(axis) || !std::isfinite(value)) {
    Log::Warning("input: gamepad ", pad, " axis ", static_cast<int>(axis), " value ", value, " ignored");
    return;
  }
  // Clamping bounds finite values, such as 1.2 to 1. NaN has to be refused above because clamping
  // would not remove it.
  queuedPads_.push_back({PadEvent::Type::Axis, pad, static_cast<int>(axis), std::clamp(value, -1.0f, 1.0f)});
}

}  // namespace engine
