// Key state per frame: held across frames, down and up only in the frame they happen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"

namespace {

using namespace engine;

// Queues raw key and text events through the static Input functions, runs headless frames, and
// checks what the game reads after each one. Events change nothing until the next Frame, which
// applies them in order to the held state and collects the press and release edges for that frame
// alone. An Engine with an InputSystem added must exist for queued input to have an effect; a
// separate test covers reads without one. Bad input is counted through a temporary log sink.
struct Expect {
  bool held, down, up;
};

struct KeyCase {
  // Becomes part of the generated test name, so it must be unique and made of letters, digits and
  // underscores only.
  const char* name;
  std::vector<std::vector<bool>> queued;  // per frame: the raw events queued before it (true = down)
  std::vector<Expect> expect;             // per frame: what the game reads
};

// Down and up are collected per event, while held is the state after the last one. A press and
// release before the same frame therefore reads held = false, down = true, up = true, and a
// release followed by a press while held sets all three.
const KeyCase kKeyCases[] = {
    {"PressHoldRelease",
     {{true}, {}, {false}, {}},
     {{true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}}},
    {"PressAndReleaseBetweenTwoFrames", {{true, false}, {}}, {{false, true, true}, {false, false, false}}},
    {"ReleaseAndPressAgainWhileHeld",
     {{true}, {false, true}, {}},
     {{true, true, false}, {true, true, true}, {true, false, false}}},
    {"RepeatedDownWhileHeldIsNoNewPress", {{true}, {true}}, {{true, true, false}, {true, false, false}}},
    {"UpWithoutDownIsNothing", {{false}}, {{false, false, false}}},
};

class KeyFrames : public ::testing::TestWithParam<KeyCase> {
 protected:
  Engine engine;
  // Declared after engine because its initialiser uses it. Each parameter gets a fresh fixture, so
  // no key state carries over between cases.
  InputSystem& input = engine.AddSystem<InputSystem>();
};

TEST_P(KeyFrames, ReadsAsExpectedEachFrame) {
  const KeyCase& c = GetParam();
  for (size_t f = 0; f < c.expect.size(); ++f) {
    // A case may list fewer queued frames than expectations; the remaining frames then run without
    // input.
    if (f < c.queued.size())
      for (bool down : c.queued[f]) Input::QueueKey(KeyCode::J, down);
    engine.Frame(Engine::kHeadlessFrame);
    // Names the frame in failure messages, since the same four checks run for every frame.
    SCOPED_TRACE("frame " + std::to_string(f));
    EXPECT_EQ(Input::GetKey(KeyCode::J), c.expect[f].held);
    EXPECT_EQ(Input::GetKeyDown(KeyCode::J), c.expect[f].down);
    EXPECT_EQ(Input::GetKeyUp(KeyCode::J), c.expect[f].up);
    EXPECT_FALSE(Input::GetKey(KeyCode::K)) << "other keys are untouched";
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyFrames, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyState, EventsWaitForTheNextFrame) {
  Engine engine;
  engine.AddSystem<InputSystem>();
  Input::QueueKey(KeyCode::Space, true);
  // Queued but not yet applied: the state the game reads stays the same between frames.
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  engine.Frame(Engine::kHeadlessFrame);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
}

TEST(KeyState, HeldKeyDoesNotOutliveItsEngine) {
  {
    Engine engine;
    engine.AddSystem<InputSystem>();
    Input::QueueKey(KeyCode::W, true);
    engine.Frame(Engine::kHeadlessFrame);
    // Makes sure the key really was held in the first engine; without that the checks below would
    // prove nothing.
    ASSERT_TRUE(Input::GetKey(KeyCode::W));
  }
  Engine engine;
  engine.AddSystem<InputSystem>();
  engine.Frame(Engine::kHeadlessFrame);
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
  // A new engine starts with the key up and no edge, so the old press does not turn up as a
  // release either.
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
}

TEST(KeyState, LosingFocusReleasesHeldKeys) {
  Engine engine;
  engine.AddSystem<InputSystem>();
  Input::QueueKey(KeyCode::R, true);
  engine.Frame(Engine::kHeadlessFrame);
  engine.Pause(true);
  // The paused frame still updates the input state: the forced release arrives in it as a normal
  // up edge.
  engine.Frame(Engine::kHeadlessFrame);
  EXPECT_FALSE(Input::GetKey(KeyCode::R));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::R)) << "the game sees the release it would otherwise miss";
}

TEST(KeyState, UnknownKeyCodeLogsAndIsIgnored) {
  std::vector<std::string> lines;
  Log::Sink old = Log::SetSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
  Engine engine;
  engine.AddSystem<InputSystem>();
  Input::QueueKey(static_cast<KeyCode>(999), true);
  engine.Frame(Engine::kHeadlessFrame);
  EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(999)));
  // One line for queueing, running the frame and reading together, so asking for the unknown key
  // does not log again.
  EXPECT_EQ(lines.size(), 1u);
  // The sink writes into the local vector and must be replaced before that goes out of scope.
  Log::SetSink(old);
}

TEST(KeyState, WithoutInputSystemNothingIsPressed) {
  Engine engine;
  engine.Frame(Engine::kHeadlessFrame);
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  EXPECT_TRUE(Input::pointerEvents().empty());
  // With no input system present the getters answer with defaults instead of failing.
  EXPECT_EQ(Input::screenWidth(), 1920);
}

TEST(TypedText, LastsOneFrameWithoutControlCharacters) {
  Engine engine;
  engine.AddSystem<InputSystem>();
  Input::QueueText("ab\n");
  Input::QueueText("\xC3\xA9\t");  // é and a tab
  engine.Frame(Engine::kHeadlessFrame);
  // Both queued pieces are joined in order. The newline and the tab are removed, while the
  // two-byte character passes whole.
  EXPECT_EQ(Input::inputString(), "ab\xC3\xA9");
  engine.Frame(Engine::kHeadlessFrame);
  // Text is not held like a key: a frame with nothing queued reads as empty.
  EXPECT_EQ(Input::inputString(), "");
}

TEST(TypedText, BrokenUtf8IsDropped) {
  int logged = 0;
  Log::Sink old = Log::SetSink([&](LogLevel, const std::string&) { ++logged; });
  Engine engine;
  engine.AddSystem<InputSystem>();
  Input::QueueText("x");
  // In order: a lead byte alone, a three-byte character cut short, an overlong form, an encoded
  // surrogate, and a byte UTF-8 never uses. Each is queued separately and must cost one log line
  // without harming the "x" before them.
  for (const char* bad : {"\xC3", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xFF"}) Input::QueueText(bad);
  engine.Frame(Engine::kHeadlessFrame);
  EXPECT_EQ(Input::inputString(), "x");
  EXPECT_EQ(logged, 5);
  Log::SetSink(old);
}

}  // namespace
