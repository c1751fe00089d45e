/*
 * Feeds hand-made SDL events to the input backend and checks both of its outputs: the WindowAction
 * it returns for the client's loop, and the keys, pointers, text and pads the game reads through
 * Input. An event handled by the backend shows up in Input once the engine has run a frame, so the
 * tests alternate Handle and Frame. Pointer checks trace window units or finger fractions to
 * pixels counted from the bottom left, and one test calls the stick mapping directly.
 */
#include "platform/sdl/input_backend.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "platform/sdl/input_mapping.h"
#include "tests/app/sdl_events.h"

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;
using engine::PointerKind;
using platform::InputBackend;
using platform::WindowAction;
using namespace sdl_events;

// Runs an engine with just the input system added, beside the backend under test.
class InputBackendTest : public ::testing::Test {
 protected:
  InputBackendTest() {
    engine.AddSystem<engine::InputSystem>();
    // A high-density screen: the window is 640×360 units over 1280×720 pixels.
    backend.SetWindowGeometry(640, 360, 1280, 720);
  }
  // Publishes what was handled since the last call. Pressed and released edges last for one such
  // frame, so a test has to read them before calling this again.
  void Frame() { engine.Frame(1.0f / 60.0f); }

  // Declared before the backend, so it is built first and destroyed last.
  engine::Engine engine;
  InputBackend backend;
};

TEST_F(InputBackendTest, KeysMapByPositionAndIgnoreAutoRepeat) {
  const struct {
    SDL_Scancode code;
    KeyCode key;
  } cases[] = {{SDL_SCANCODE_A, KeyCode::A},
               {SDL_SCANCODE_Z, KeyCode::Z},
               {SDL_SCANCODE_1, KeyCode::Alpha1},
               {SDL_SCANCODE_0, KeyCode::Alpha0},
               {SDL_SCANCODE_9, KeyCode::Alpha9},
               {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
               {SDL_SCANCODE_SPACE, KeyCode::Space},
               {SDL_SCANCODE_KP_ENTER, KeyCode::Return},
               {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
               {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace}};
  for (const auto& c : cases) {
    backend.Handle(Key(c.code, true));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(c.key)) << SDL_GetScancodeName(c.code);
    // The third argument marks the event as an auto-repeat. The key must go on reading as held
    // without a second press edge.
    backend.Handle(Key(c.code, true, true));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(c.key)) << "auto-repeat of " << SDL_GetScancodeName(c.code);
    EXPECT_TRUE(Input::GetKey(c.key));
    backend.Handle(Key(c.code, false));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(c.key)) << SDL_GetScancodeName(c.code);
  }
}

TEST_F(InputBackendTest, WindowKeysAskTheLoop) {
  EXPECT_EQ(backend.Handle(Key(SDL_SCANCODE_F11, true)), WindowAction::ToggleFullscreen);
  // A held F11 repeats, and acting on the repeats would flip the window back and forth.
  EXPECT_EQ(backend.Handle(Key(SDL_SCANCODE_F11, true, true)), WindowAction::None);
  EXPECT_EQ(backend.Handle(Key(SDL_SCANCODE_ESCAPE, true)), WindowAction::Escape);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "the game sees Escape too";
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(backend.Handle(quit), WindowAction::Quit);
}

TEST_F(InputBackendTest, TheMouseIsPointerZeroInPixelsFromTheBottomLeft) {
  // Motion with no button down must leave no trace: the next frame is expected to hold the press
  // and nothing else.
  backend.Handle(Mouse(SDL_MOUSEMOTION, 10, 10));  // hover: no pointer
  backend.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0));
  Frame();
  ASSERT_EQ(Input::pointerEvents().size(), 1u);
  EXPECT_EQ(Input::pointerEvents()[0].kind, PointerKind::Down);
  EXPECT_EQ(Input::pointerEvents()[0].pointerId, 0);
  // The top-left window unit covers pixels 0..2 across and 718..720 up.
  EXPECT_EQ(Input::pointerEvents()[0].position, engine::Vector2(1, 719));

  backend.Handle(Mouse(SDL_MOUSEMOTION, 320, 180));
  Frame();
  ASSERT_NE(Input::GetPointer(0), nullptr);
  // The middle of the unit is what counts: (320 + 0.5) · 2 = 641 across, and 720 - (180 + 0.5) · 2
  // = 359 up.
  EXPECT_EQ(Input::GetPointer(0)->position, engine::Vector2(641, 359));

  backend.Handle(Mouse(SDL_MOUSEBUTTONUP, 639, 359));
  Frame();
  ASSERT_EQ(Input::pointerEvents().size(), 1u);
  EXPECT_EQ(Input::pointerEvents()[0].kind, PointerKind::Up);
  EXPECT_EQ(Input::pointerEvents()[0].position, engine::Vector2(1279, 1));
  // The release is reported with its position, but the pointer itself is already gone in that same
  // frame.
  EXPECT_EQ(Input::GetPointer(0), nullptr);
}

TEST_F(InputBackendTest, FingersArePointersFromOneUpAndMouseCopiesOfTouchesAreDropped) {
  // Finger positions are fractions of the window with y down: 0.25 · 1280 = 320 and (1 - 0.5) ·
  // 720 = 360. SDL's finger ids, 77 and 91, are arbitrary and become pointers 1 and 2 in order of
  // arrival.
  backend.Handle(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f));
  backend.Handle(Finger(SDL_FINGERDOWN, 91, 0.75f, 0.0f));
  // SDL can repeat a touch as a mouse event under this id; letting it through would make one
  // finger press twice, as pointer 1 and as pointer 0.
  backend.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 160, 180, SDL_TOUCH_MOUSEID));
  Frame();
  ASSERT_EQ(Input::pointers().size(), 2u);
  ASSERT_NE(Input::GetPointer(1), nullptr);
  ASSERT_NE(Input::GetPointer(2), nullptr);
  EXPECT_EQ(Input::GetPointer(1)->position, engine::Vector2(320, 360));
  EXPECT_EQ(Input::GetPointer(2)->position, engine::Vector2(960, 720));
  EXPECT_EQ(Input::GetPointer(0), nullptr);

  // One finger moves and the other lifts within the same frame; the one that stays keeps its
  // number 2 and does not slide down to 1.
  backend.Handle(Finger(SDL_FINGERMOTION, 91, 0.5f, 0.5f));
  backend.Handle(Finger(SDL_FINGERUP, 77, 0.25f, 0.5f));
  Frame();
  EXPECT_EQ(Input::GetPointer(1), nullptr);
  EXPECT_EQ(Input::GetPointer(2)->position, engine::Vector2(640, 360));

  // A new finger takes the lowest free id.
  backend.Handle(Finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f));
  Frame();
  EXPECT_NE(Input::GetPointer(1), nullptr);
}

TEST_F(InputBackendTest, TypedTextReachesTheEngine) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The text is UTF-8, so the ë takes two bytes and must arrive whole.
  std::strcpy(e.text.text, "Zoë");
  backend.Handle(e);
  Frame();
  EXPECT_EQ(Input::inputString(), "Zoë");
}

TEST_F(InputBackendTest, ControllersBecomeGamepads) {
  // The SDL id is only a key for later events; the game sees the slot, which AttachPad returns in
  // order of attachment.
  const SDL_JoystickID pad = 42;
  ASSERT_EQ(backend.AttachPad(pad, nullptr), 0);
  EXPECT_EQ(backend.AttachPad(43, nullptr), 1) << "a second controller takes the next slot";
  // SDL's A, B, X and Y name places on the pad, so each maps to a compass point: A is the bottom
  // button, South.
  const struct {
    SDL_GameControllerButton button;
    GamepadButton mapped;
  } cases[] = {{SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
               {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
               {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
               {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
               {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
               {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DPadLeft},
               {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder}};
  for (const auto& c : cases) {
    backend.Handle(PadButton(pad, c.button, true));
    Frame();
    EXPECT_TRUE(Input::IsGamepadConnected(0));
    EXPECT_TRUE(Input::GetButtonDown(0, c.mapped)) << static_cast<int>(c.button);
    EXPECT_FALSE(Input::GetButton(1, c.mapped)) << "the other pad stays still";
    backend.Handle(PadButton(pad, c.button, false));
    Frame();
    EXPECT_TRUE(Input::GetButtonUp(0, c.mapped));
  }
}

// Trigger and bumper feed one game button, which must stay down while either of them is held and
// come up only after both are released.
TEST_F(InputBackendTest, TriggersHoldTheirShoulderAlongsideTheBumper) {
  backend.AttachPad(7, nullptr);
  backend.Handle(PadAxis(7, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000));
  Frame();
  EXPECT_TRUE(Input::GetButtonDown(0, GamepadButton::RightShoulder));
  backend.Handle(PadButton(7, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true));
  // The bumper goes down and the trigger comes up before a single Frame, so a backend that let the
  // trigger's release clear the button would fail here.
  backend.Handle(PadAxis(7, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0));
  Frame();
  EXPECT_TRUE(Input::GetButton(0, GamepadButton::RightShoulder)) << "the bumper still holds it";
  backend.Handle(PadButton(7, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false));
  Frame();
  EXPECT_TRUE(Input::GetButtonUp(0, GamepadButton::RightShoulder));
}

TEST_F(InputBackendTest, TheLeftStickReadsYUpWithADeadZone) {
  backend.AttachPad(3, nullptr);
  backend.Handle(PadAxis(3, SDL_CONTROLLER_AXIS_LEFTX, 32767));
  // SDL's stick y grows downwards, so the most negative value is a full push up.
  backend.Handle(PadAxis(3, SDL_CONTROLLER_AXIS_LEFTY, -32768));
  Frame();
  // A full diagonal is held to length 1, which leaves about 0.707 on each axis; hence the limit of
  // 0.7.
  EXPECT_GT(Input::GetAxis(0, GamepadAxis::X), 0.7f);
  EXPECT_GT(Input::GetAxis(0, GamepadAxis::Y), 0.7f) << "pushed up reads positive";
  // About 6% of the range, as a stick at rest may report.
  backend.Handle(PadAxis(3, SDL_CONTROLLER_AXIS_LEFTX, 2000));
  backend.Handle(PadAxis(3, SDL_CONTROLLER_AXIS_LEFTY, -2000));
  Frame();
  EXPECT_EQ(Input::GetAxis(0, GamepadAxis::X), 0.0f) << "a resting stick reads exactly zero";
  EXPECT_EQ(Input::GetAxis(0, GamepadAxis::Y), 0.0f);
}

// The dead zone applies to the stick's length, not to each axis. 5000 is about 15% of the range
// and still reads zero; 8000 is about 24% but must read at most 0.1, so movement starts without a
// jump. 23170 on both axes has length 23170 · 1.414, about 32767, a full push, while the corner at
// 32767 on both would be longer and is held to 1.
TEST(InputMapping, StickLeavesTheDeadZoneGentlyAndReachesFullDeflection) {
  const struct {
    int x, y;
    float magnitudeMin, magnitudeMax;
  } cases[] = {{0, 0, 0, 0},
               {5000, 0, 0, 0},
               {8000, 0, 0.0f, 0.1f},
               {32767, 0, 1, 1},
               {-32768, 0, 1, 1},
               {23170, 23170, 0.99f, 1.0f},
               {32767, 32767, 1.0f, 1.0f}};
  for (const auto& c : cases) {
    const float m = platform::StickFromRaw(c.x, c.y).magnitude();
    // The slack of 1e-4 absorbs float rounding at the exact bounds of 0 and 1.
    EXPECT_GE(m, c.magnitudeMin - 1e-4f) << c.x << "," << c.y;
    EXPECT_LE(m, c.magnitudeMax + 1e-4f) << c.x << "," << c.y;
  }
}

// Minimising counts as losing focus, so the loop has one case to handle for both; a moved window
// asks for nothing.
TEST_F(InputBackendTest, WindowEventsAskTheLoop) {
  const struct {
    Uint8 event;
    WindowAction action;
  } cases[] = {{SDL_WINDOWEVENT_SIZE_CHANGED, WindowAction::Resized},
               {SDL_WINDOWEVENT_EXPOSED, WindowAction::Exposed},
               {SDL_WINDOWEVENT_FOCUS_LOST, WindowAction::FocusLost},
               {SDL_WINDOWEVENT_MINIMIZED, WindowAction::FocusLost},
               {SDL_WINDOWEVENT_FOCUS_GAINED, WindowAction::FocusGained},
               {SDL_WINDOWEVENT_MOVED, WindowAction::None}};
  for (const auto& c : cases) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = c.event;
    EXPECT_EQ(backend.Handle(e), c.action) << static_cast<int>(c.event);
  }
}

TEST_F(InputBackendTest, InAPortraitWindowPointersAreInPixelsOfTheGamesBand) {
  // 720×1280 shows the game in a 720×540 band from 370 up (game_viewport.h).
  backend.SetWindowGeometry(720, 1280, 720, 1280);
  // Window y is 909, so the unit's middle is 1280 - 909.5 = 370.5 up; less the band's 370 that
  // leaves 0.5. The finger is at 640 up, and 640 - 370 = 270.
  backend.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 0, 1280 - 370 - 1));  // the band's bottom-left pixel
  backend.Handle(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));          // the window's centre
  Frame();
  ASSERT_EQ(Input::pointerEvents().size(), 2u);
  EXPECT_EQ(Input::pointerEvents()[0].position, engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(Input::pointerEvents()[1].position, engine::Vector2(360, 270));
}

// The window system may never send the releases for presses made before the window went away, so
// the backend has to forget them when it reports the lost focus, just as the engine cancels its
// pointers when paused. Both ways of going away are tried on the same backend.
TEST_F(InputBackendTest, PointersHeldWhenTheWindowGoesAwayPressAfreshWhenItComesBack) {
  for (const Uint8 away : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
    backend.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    backend.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    Frame();
    ASSERT_EQ(Input::pointers().size(), 2u);
    // No button or finger release is sent before this event, so whatever is still held must be
    // dropped because of it.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = away;
    ASSERT_EQ(backend.Handle(e), WindowAction::FocusLost);
    engine.Pause(true);  // as the client does: the engine cancels every pointer
    Frame();
    ASSERT_TRUE(Input::pointers().empty());
    engine.Pause(false);
    // Their releases went elsewhere; the next press with another finger is a fresh start.
    backend.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 200, 100));
    // Finger 7 was never lifted. Had the backend kept it, finger 9 would become pointer 2 instead
    // of 1.
    backend.Handle(Finger(SDL_FINGERDOWN, 9, 0.25f, 0.5f));
    Frame();
    ASSERT_EQ(Input::pointerEvents().size(), 2u) << static_cast<int>(away);
    EXPECT_EQ(Input::pointerEvents()[0].kind, PointerKind::Down);
    EXPECT_EQ(Input::pointerEvents()[0].pointerId, 0);
    EXPECT_EQ(Input::pointerEvents()[1].kind, PointerKind::Down);
    EXPECT_EQ(Input::pointerEvents()[1].pointerId, 1) << "the old finger holds no number";
    // Releases both pointers so that the next round starts with none held.
    backend.Handle(Mouse(SDL_MOUSEBUTTONUP, 200, 100));
    backend.Handle(Finger(SDL_FINGERUP, 9, 0.25f, 0.5f));
    Frame();
  }
}

}  // namespace
