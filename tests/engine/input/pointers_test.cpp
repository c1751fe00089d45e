// Pointer events per frame, the pointers that are down, and the gamepad model.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"

namespace {

using namespace engine;

// Feeds raw pointer and gamepad events to the static Input functions and checks the per-frame
// event list, the set of pressed pointers and the pad state. Queued events take effect in Frame,
// in queue order, while the screen size changes at once. The fixture collects each log line from
// the test body in one list, so counts at the end of a test cover all of it.
class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    // Installed in the constructor body, after the members exist, so messages logged while the
    // engine is being built are not counted.
    oldSink_ = Log::SetSink([this](LogLevel, const std::string& l) { logged.push_back(l); });
  }
  // Runs before the members are destroyed, so the sink that points at this object is gone before
  // the list it writes to.
  ~InputTest() override { Log::SetSink(oldSink_); }
  void Frame() { engine.Frame(Engine::kHeadlessFrame); }
  static void Queue(PointerKind kind, int id, Vector2 at) { Input::QueuePointer({kind, id, at}); }

  std::vector<std::string> logged;
  Engine engine;
  InputSystem& input = engine.AddSystem<InputSystem>();

 private:
  Log::Sink oldSink_;
};

TEST_F(InputTest, TwoFingersKeepTheirOwnPositions) {
  Queue(PointerKind::Down, 0, {10, 10});
  Queue(PointerKind::Down, 1, {500, 500});
  Queue(PointerKind::Move, 0, {20, 15});
  Frame();
  // The list holds the events of all pointers in queue order, which puts the move of finger 0
  // last, at index 2.
  ASSERT_EQ(Input::pointerEvents().size(), 3u);
  EXPECT_EQ(Input::pointerEvents()[2].kind, PointerKind::Move);
  // Guards the reads below: a pointer that is not pressed gives null.
  ASSERT_NE(Input::GetPointer(0), nullptr);
  EXPECT_EQ(Input::GetPointer(0)->position, (Vector2{20, 15}));
  // The press position stays where the finger went down, while position follows the moves.
  EXPECT_EQ(Input::GetPointer(0)->pressPosition, (Vector2{10, 10}));
  EXPECT_EQ(Input::GetPointer(1)->position, (Vector2{500, 500}));

  Queue(PointerKind::Up, 0, {20, 15});
  Frame();
  EXPECT_EQ(Input::GetPointer(0), nullptr);
  EXPECT_NE(Input::GetPointer(1), nullptr);
  EXPECT_EQ(Input::pointers().size(), 1u);

  Frame();
  EXPECT_TRUE(Input::pointerEvents().empty()) << "events last one frame";
}

TEST_F(InputTest, MalformedSequencesAreRepairedOrDropped) {
  Queue(PointerKind::Move, 3, {1, 1});  // a mouse hovering: no press, no event
  Queue(PointerKind::Up, 4, {1, 1});    // release of a press we never saw
  Queue(PointerKind::Down, 5, {1, 1});
  Queue(PointerKind::Down, 5, {9, 9});  // the release in between was lost
  Queue(PointerKind::Down, 6, {std::nanf(""), 0});
  Frame();
  // Three of the five raw events arrive, one of them twice over: the second press of pointer 5
  // becomes a Cancel followed by a Down. The hover, the stray release and the NaN press leave no
  // event.
  const auto& ev = Input::pointerEvents();
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].kind, PointerKind::Down);
  EXPECT_EQ(ev[1].kind, PointerKind::Cancel) << "every down keeps its own up";
  // The inserted Cancel carries the last known position (1, 1), not the (9, 9) of the new press.
  EXPECT_EQ(ev[1].position, (Vector2{1, 1}));
  EXPECT_EQ(ev[2].kind, PointerKind::Down);
  EXPECT_EQ(Input::GetPointer(5)->position, (Vector2{9, 9}));
  EXPECT_EQ(logged.size(), 3u);
}

TEST_F(InputTest, LosingFocusCancelsPressedPointers) {
  Queue(PointerKind::Down, 2, {30, 40});
  Frame();
  // The pointer never gets an Up from the device. The Cancel made in the next frame closes the
  // press and empties the pressed set.
  engine.Pause(true);
  Frame();
  ASSERT_EQ(Input::pointerEvents().size(), 1u);
  EXPECT_EQ(Input::pointerEvents()[0].kind, PointerKind::Cancel);
  EXPECT_TRUE(Input::pointers().empty());
}

TEST_F(InputTest, ScreenSizeTakesEffectAtOnceAndRejectsNonsense) {
  Input::SetScreenSize(2400, 1080);
  EXPECT_EQ(Input::screenWidth(), 2400);
  Input::SetScreenSize(0, 1080);
  // A rejected size leaves the old one in place and logs once.
  EXPECT_EQ(Input::screenWidth(), 2400);
  EXPECT_EQ(logged.size(), 1u);
}

TEST_F(InputTest, GamepadButtonsAxesAndUnplugging) {
  Input::QueueGamepadButton(0, GamepadButton::South, true);  // before it is connected: ignored
  Frame();
  EXPECT_FALSE(Input::GetButton(0, GamepadButton::South));

  // Must be queued before the button and the axes: events are applied in order, and input for a
  // pad that is not connected is dropped.
  Input::QueueGamepadConnected(0, true);
  Input::QueueGamepadButton(0, GamepadButton::South, true);
  Input::QueueGamepadAxis(0, GamepadAxis::X, 2.5f);
  Input::QueueGamepadAxis(0, GamepadAxis::Y, -0.25f);
  Frame();
  EXPECT_TRUE(Input::IsGamepadConnected(0));
  EXPECT_TRUE(Input::GetButtonDown(0, GamepadButton::South));
  // Axis values are limited to 1, so 2.5 reads as 1; the -0.25 below is in range and passes
  // unchanged.
  EXPECT_FLOAT_EQ(Input::GetAxis(0, GamepadAxis::X), 1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis(0, GamepadAxis::Y), -0.25f);
  EXPECT_FALSE(Input::GetButton(1, GamepadButton::South)) << "pads are separate";

  Frame();
  EXPECT_TRUE(Input::GetButton(0, GamepadButton::South));
  EXPECT_FALSE(Input::GetButtonDown(0, GamepadButton::South));

  Input::QueueGamepadConnected(0, false);
  Frame();
  EXPECT_FALSE(Input::GetButton(0, GamepadButton::South));
  EXPECT_TRUE(Input::GetButtonUp(0, GamepadButton::South)) << "unplugging releases what was held";
  EXPECT_FLOAT_EQ(Input::GetAxis(0, GamepadAxis::X), 0.0f);

  // Valid pads run from 0 to kMaxGamepads - 1, so this is the first index past the end.
  Input::QueueGamepadConnected(kMaxGamepads, true);
  Input::QueueGamepadAxis(0, GamepadAxis::X, std::nanf(""));
  // No frame runs after the two bad calls, so they are rejected when queued. The count covers the
  // whole test, including the early button press on the missing pad.
  EXPECT_EQ(logged.size(), 2u);
}

}  // namespace
