// Timed sequences: where they resume, how they stop, how they nest.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/coro/scheduler.h"

namespace {

using namespace engine;

// Steps a Scheduler by hand, without an Engine, to pin down when a suspended sequence resumes.
// Start runs a sequence up to its first wait; from then on the update pass and the fixed-step pass
// wake different kinds of wait. The coroutines leave marks here or in variables taken by
// reference, and the tests read them between passes. Further cases cover stopping, conditions and
// exceptions.
std::vector<std::string> g_trace;

Sequence Child() {
  g_trace.push_back("child start");
  co_await WaitFrame();
  g_trace.push_back("child end");
}

Sequence Parent() {
  g_trace.push_back("parent start");
  co_await Child();
  g_trace.push_back("parent after child");
  co_await WaitFixedStep();
  g_trace.push_back("parent after step");
}

TEST(Scheduler, RunsUntilFirstWaitAndResumesAParentAsSoonAsItsChildEnds) {
  g_trace.clear();
  Scheduler s;
  SequenceHandle h = s.Start(Parent(), nullptr, 0.0);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"parent start", "child start"}));
  EXPECT_TRUE(h.IsRunning());
  s.ResumeAfterFixedStep(0.0);
  EXPECT_EQ(g_trace.size(), 2u) << "a frame wait ignores physics steps";
  // The child ends in this pass and the parent goes on within the same call, up to its own step
  // wait, with no frame lost between them.
  s.ResumeAfterUpdate(0.016);
  EXPECT_EQ(g_trace.back(), "parent after child");
  s.ResumeAfterUpdate(0.033);
  EXPECT_EQ(g_trace.back(), "parent after child") << "a step wait ignores frames";
  s.ResumeAfterFixedStep(0.033);
  EXPECT_EQ(g_trace.back(), "parent after step");
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(s.RunningCount(), 0u);
}

// The counter is held by reference across suspensions, so it must outlive the last resume. It goes
// up before the wait, so Start alone gives 1 and five passes bring it to 6.
Sequence CountFrames(int& n) {
  for (;;) {
    ++n;
    co_await WaitFrame();
  }
}

TEST(Scheduler, WaitFrameResumesOncePerPass) {
  Scheduler s;
  int n = 0;
  s.Start(CountFrames(n), nullptr, 0.0);
  EXPECT_EQ(n, 1);
  for (int i = 0; i < 5; ++i) s.ResumeAfterUpdate(i);
  EXPECT_EQ(n, 6);
}

// The handle is taken by reference because it is assigned only after Start returns. The first wait
// puts the Stop off until the caller has stored it.
Sequence StopSelf(Scheduler& s, SequenceHandle& self, int& after) {
  co_await WaitFrame();
  s.Stop(self);
  ++after;  // the frame finishes its slice; it never resumes again
  co_await WaitFrame();
  ++after;
}

TEST(Scheduler, StoppedSequenceNeverResumesEvenWhenStoppedFromInside) {
  Scheduler s;
  int n = 0;
  SequenceHandle h = s.Start(CountFrames(n), nullptr, 0.0);
  s.Stop(h);
  s.Stop(h);  // twice is harmless
  s.Stop(SequenceHandle{});
  s.ResumeAfterUpdate(1.0);
  EXPECT_EQ(n, 1);

  int after = 0;
  SequenceHandle self;
  self = s.Start(StopSelf(s, self, after), nullptr, 0.0);
  // This pass runs the Stop and raises the count to 1; the next one must not reach the second
  // increment.
  s.ResumeAfterUpdate(1.0);
  s.ResumeAfterUpdate(2.0);
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(self.IsRunning());
}

Sequence WaitCondition(bool& flag, bool& done) {
  co_await WaitUntil([&] { return flag; });
  done = true;
}

TEST(Scheduler, WaitUntilChecksAfterEachUpdate) {
  Scheduler s;
  bool flag = false, done = false;
  s.Start(WaitCondition(flag, done), nullptr, 0.0);
  s.ResumeAfterUpdate(1.0);
  EXPECT_FALSE(done);
  flag = true;
  // The flag is already true, but the condition is checked after updates, so a physics step leaves
  // the sequence waiting.
  s.ResumeAfterFixedStep(1.0);
  EXPECT_FALSE(done);
  s.ResumeAfterUpdate(2.0);
  EXPECT_TRUE(done);
}

// WaitUntil goes on once its condition holds, WaitWhile once its condition stops holding; neither
// goes on within the update that started it, nor after a physics step.
struct ConditionWait {
  const char* name;
  bool isWhile;
  bool holding;  // the condition's value that keeps the sequence waiting
};

// GoogleTest finds this through argument-dependent lookup and prints the case's name instead of
// the raw bytes of the struct.
void PrintTo(const ConditionWait& c, std::ostream* os) { *os << c.name; }

Sequence WaitOn(const ConditionWait& c, bool& value, bool& done) {
  if (c.isWhile)
    co_await WaitWhile([&] { return value; });
  else
    co_await WaitUntil([&] { return value; });
  done = true;
}

class ConditionWaitTest : public ::testing::TestWithParam<ConditionWait> {};

TEST_P(ConditionWaitTest, WaitsWhileItsConditionHoldsItAndGoesOnAfterTheNextUpdate) {
  const ConditionWait& c = GetParam();
  Scheduler s;
  bool value = c.holding, done = false;
  s.Start(WaitOn(c, value, done), nullptr, 0.0);
  EXPECT_FALSE(done);
  s.ResumeAfterUpdate(1.0);
  s.ResumeAfterUpdate(2.0);
  EXPECT_FALSE(done) << "went on while its condition held it";
  value = !c.holding;
  s.ResumeAfterFixedStep(2.0);
  EXPECT_FALSE(done);
  s.ResumeAfterUpdate(3.0);
  EXPECT_TRUE(done);
}

TEST_P(ConditionWaitTest, AConditionThatNeverHeldStillWaitsForOneUpdate) {
  const ConditionWait& c = GetParam();
  Scheduler s;
  // The condition is met from the start: true for WaitUntil, false for WaitWhile. The sequence
  // suspends all the same and finishes in the first update pass.
  bool value = !c.holding, done = false;
  s.Start(WaitOn(c, value, done), nullptr, 0.0);
  EXPECT_FALSE(done);
  s.ResumeAfterUpdate(1.0);
  EXPECT_TRUE(done);
}

INSTANTIATE_TEST_SUITE_P(Waits, ConditionWaitTest,
                         ::testing::Values(ConditionWait{"WaitUntil", false, false},
                                           ConditionWait{"WaitWhile", true, true}),
                         [](const ::testing::TestParamInfo<ConditionWait>& info) {
                           return std::string(info.param.name);
                         });

Sequence Throws() {
  co_await WaitFrame();
  throw std::runtime_error("boom");
}

TEST(Scheduler, AnErrorInsideASequenceReachesTheCallerAndEndsIt) {
  Scheduler s;
  SequenceHandle h = s.Start(Throws(), nullptr, 0.0);
  // The exception passes out of the resume call to whoever drives the scheduler, and afterwards
  // the handle reads as no longer running.
  EXPECT_THROW(s.ResumeAfterUpdate(1.0), std::runtime_error);
  EXPECT_FALSE(h.IsRunning());
}

}  // namespace
