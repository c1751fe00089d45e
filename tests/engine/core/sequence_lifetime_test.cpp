// Sequences started by components: scaled waits, lifetime with their object, Restart.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace {

using namespace engine;

// Starts endless and one-shot sequences on a Timer component and checks when they resume and what
// ends them. A fixture-owned Engine supplies the time: each test starts a sequence, changes the
// component, its object or the time scale, runs headless frames, and then reads the handle and the
// counters in Timer. Starting runs a sequence at once up to its first wait, so tick counts include
// one tick before any frame has passed.
class Timer : public Behaviour<Timer> {
 public:
  int ticks = 0;
  // Negative means the wait has not finished; the scaled-time test relies on this to recognise a
  // sequence that never resumed.
  float resumedAtUnscaled = -1.0f;
  SequenceHandle handle;

  Sequence TickEveryFrame() {
    for (;;) {
      ++ticks;
      co_await WaitFrame();
    }
  }
  Sequence WaitThenMark(float seconds) {
    co_await WaitSeconds(seconds);
    resumedAtUnscaled = Time::unscaledTime();
  }
  // The coroutine keeps the reference, not a copy, so the caller's counter must stay alive for as
  // long as the sequence can still be resumed.
  Sequence CountSteps(int& steps) {
    for (;;) {
      co_await WaitFixedStep();
      ++steps;
    }
  }
};

class SequenceLifetimeTest : public ::testing::Test {
 protected:
  // Runs one frame before returning, so a test acts on a component that has already been through a
  // frame, and start times are read after that frame.
  Timer* MakeTimer() {
    Timer* t = CreateGameObject("timer")->AddComponent<Timer>();
    engine.Frame(Engine::kHeadlessFrame);
    return t;
  }
  Engine engine;
};

TEST_F(SequenceLifetimeTest, WaitSecondsRunsOnScaledTime) {
  struct Case {
    float timeScale;
    float expectedUnscaled;  // < 0: never resumes
  };
  // The wait is 0.1 s of scaled time, so the unscaled wait is 0.1 divided by the scale: at 0.5 it
  // takes 0.2 s, at 0.3 about 0.333 s.
  const Case cases[] = {{1.0f, 0.1f}, {0.3f, 0.1f / 0.3f}, {0.5f, 0.2f}, {0.0f, -1.0f}};
  for (const Case& c : cases) {
    // The cases share one engine, so the scale is put back to 1 before the new timer's first
    // frame; otherwise that frame would run at the previous case's scale.
    Time::SetTimeScale(1.0f);
    Timer* t = MakeTimer();
    Time::SetTimeScale(c.timeScale);
    float startedAt = Time::unscaledTime();
    t->StartSequence(t->WaitThenMark(0.1f));
    engine.RunFrames(120);
    if (c.expectedUnscaled < 0.0f) {
      EXPECT_LT(t->resumedAtUnscaled, 0.0f) << "time scale 0 stands still";
    } else {
      // Resumes in the first frame at or past the mark: within one frame of it.
      float waited = t->resumedAtUnscaled - startedAt;
      EXPECT_GE(waited, c.expectedUnscaled - 1e-4f) << "scale " << c.timeScale;
      EXPECT_LT(waited, c.expectedUnscaled + Engine::kHeadlessFrame) << "scale " << c.timeScale;
    }
  }
}

TEST_F(SequenceLifetimeTest, WaitFixedStepResumesOncePerPhysicsStep) {
  Timer* t = MakeTimer();
  int steps = 0;
  t->StartSequence(t->CountSteps(steps));
  // Steps and frames run at different rates: 50 steps of 0.02 s fill the same second as 60 frames,
  // so some frames contain no step and a per-frame resume would count too many.
  engine.RunFrames(60);
  EXPECT_EQ(steps, 50);
}

TEST_F(SequenceLifetimeTest, DiesWithDeactivationAndDestroyButNotWithDisable) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; they reach
    // everything through the Timer they are given.
    void (*act)(Timer&);
    bool keepsRunning;
  };
  const Case cases[] = {
      {"disable", [](Timer& t) { t.SetEnabled(false); }, true},
      {"deactivate", [](Timer& t) { t.gameObject()->SetActive(false); }, false},
      {"deactivate parent",
       [](Timer& t) {
         GameObject* parent = CreateGameObject("parent");
         t.transform()->SetParent(parent->transform());
         parent->SetActive(false);
       },
       false},
      {"destroy", [](Timer& t) { Destroy(t.gameObject()); }, false},
  };
  for (const Case& c : cases) {
    Timer* t = MakeTimer();
    SequenceHandle h = t->StartSequence(t->TickEveryFrame());
    c.act(*t);
    engine.RunFrames(3);
    // The handle is queried rather than the component, since in the destroy case the Timer may no
    // longer exist. That is also why ticks is read only where the sequence survives.
    EXPECT_EQ(h.IsRunning(), c.keepsRunning) << c.what;
    if (c.keepsRunning) {
      // One tick from the start itself plus one for each of the three frames.
      EXPECT_EQ(t->ticks, 4) << c.what;
    }
  }
}

TEST_F(SequenceLifetimeTest, ReactivationDoesNotRevive) {
  Timer* t = MakeTimer();
  SequenceHandle h = t->StartSequence(t->TickEveryFrame());
  // No frame runs between the two calls, so the sequence has to end during the deactivation itself
  // and not at some later check of the active state.
  t->gameObject()->SetActive(false);
  t->gameObject()->SetActive(true);
  engine.RunFrames(2);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(t->ticks, 1);
}

TEST_F(SequenceLifetimeTest, InactiveObjectCannotStartASequence) {
  Timer* t = MakeTimer();
  t->gameObject()->SetActive(false);
  // Swallows what the refused start may log, and is put back before the expectations run.
  auto old = Log::SetSink([](LogLevel, const std::string&) {});
  SequenceHandle h = t->StartSequence(t->TickEveryFrame());
  Log::SetSink(old);
  EXPECT_FALSE(h.IsRunning());
  // Zero rather than one: the body is not even run up to its first wait.
  EXPECT_EQ(t->ticks, 0);
}

TEST_F(SequenceLifetimeTest, RestartStopsWhatTheFieldHeld) {
  Timer* t = MakeTimer();
  t->Restart(t->handle, t->TickEveryFrame());
  // Copies the handle before the second Restart overwrites the field, otherwise nothing would be
  // left to ask about the first sequence.
  SequenceHandle first = t->handle;
  t->Restart(t->handle, t->TickEveryFrame());
  EXPECT_FALSE(first.IsRunning());
  EXPECT_TRUE(t->handle.IsRunning());
  engine.RunFrames(3);
  EXPECT_EQ(t->ticks, 2 + 3) << "two starts, then one sequence ticking";
}

}  // namespace
