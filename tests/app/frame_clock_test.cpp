// The client's frame pacing, fed made-up clock readings: which swap interval holds the rate, frames held
// to the target by sleeping to a carried deadline, and no frames while the window is away.
#include "platform/sdl/frame_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::FrameClock;

constexpr double kPeriod = 1.0 / 60.0;

TEST(FrameClock, TheRateIsTheGamesTargetOrSixty) {
  const struct { int target, rate; } cases[] = {{-1, 60}, {0, 60}, {30, 30}, {60, 60}, {144, 144}};
  for (const auto& c : cases) EXPECT_EQ(FrameClock::RateFor(c.target), c.rate) << c.target;
}

TEST(FrameClock, TheSwapPacesOnlyOnARefreshThatIsAMultipleOfTheRate) {
  const struct {
    int refreshHz, rate, interval;
  } cases[] = {{60, 60, 1}, {59, 60, 1},  {61, 60, 1}, {120, 60, 2}, {119, 60, 2}, {240, 60, 4},
               {60, 30, 2}, {144, 60, 0}, {75, 60, 0}, {90, 60, 0},  {30, 60, 0},  {0, 60, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(FrameClock::SwapIntervalFor(c.refreshHz, c.rate), c.interval)
        << c.refreshHz << " Hz at " << c.rate;
}

// Runs `frames` frames that each work `work` seconds and wake `lateBy` after the deadline they slept to;
// returns when each frame began.
std::vector<double> RunSleeping(FrameClock& clock, int frames, double work, double lateBy,
                                double start = 100.0) {
  std::vector<double> starts;
  double now = start;
  for (int i = 0; i < frames; ++i) {
    clock.BeginFrame(now);
    starts.push_back(now);
    now += work;
    const double next = clock.NextFrameAt(now);
    if (next > now) now = next + lateBy * ((i % 3) + 1) / 3.0;  // sleeps wake a little late, unevenly
  }
  return starts;
}

TEST(FrameClock, SleepingFramesAverageExactlyTheTargetHoweverLateEachSleepWakes) {
  for (const int rate : {60, 30, 144}) {
    FrameClock clock;
    clock.SetTarget(rate, 0.0);
    ASSERT_TRUE(clock.sleeping());
    const std::vector<double> starts = RunSleeping(clock, 601, 0.004, 0.0009);
    const double average = (starts.back() - starts.front()) / 600.0;
    // The last start is on schedule but for its own late wake: the lateness never adds up.
    EXPECT_NEAR(average, 1.0 / rate, 0.0009 / 600.0 + 1e-9) << rate << " fps";
  }
}

TEST(FrameClock, TheEngineGetsTheRealTimeOfAFrameOneFrameAtFirstAndAHitchCapped) {
  FrameClock clock;
  clock.SetTarget(60, 0.0);
  EXPECT_DOUBLE_EQ(clock.BeginFrame(5.0), kPeriod) << "the first frame";
  EXPECT_NEAR(clock.BeginFrame(5.017), 0.017, 1e-9);
  EXPECT_DOUBLE_EQ(clock.BeginFrame(7.0), FrameClock::kLongestFrame);
}

TEST(FrameClock, AFrameBehindByMoreThanAFrameStartsTheScheduleOver) {
  FrameClock clock;
  clock.SetTarget(60, 0.0);
  clock.BeginFrame(0.0);
  EXPECT_DOUBLE_EQ(clock.NextFrameAt(0.005), kPeriod);
  clock.BeginFrame(kPeriod);
  // A 10 ms overrun is caught up on the next frame, so the average holds.
  EXPECT_DOUBLE_EQ(clock.NextFrameAt(kPeriod + 0.0267), 2 * kPeriod);
  clock.BeginFrame(kPeriod + 0.0267);
  EXPECT_DOUBLE_EQ(clock.NextFrameAt(kPeriod + 0.03), 3 * kPeriod);
  clock.BeginFrame(3 * kPeriod);
  // A 100 ms hitch is not: no burst of frames without sleep afterwards.
  const double late = 3 * kPeriod + 0.1;
  EXPECT_DOUBLE_EQ(clock.NextFrameAt(late), late);
  clock.BeginFrame(late);
  EXPECT_DOUBLE_EQ(clock.NextFrameAt(late + 0.004), late + kPeriod);
}

TEST(FrameClock, AWaitingSwapPacesAlone) {
  FrameClock clock;
  clock.SetTarget(60, kPeriod);
  EXPECT_FALSE(clock.sleeping());
  double now = 0.0;
  for (int i = 0; i < 100; ++i) {
    clock.BeginFrame(now);
    now += 0.0166;  // the swap returned at the next refresh
    EXPECT_DOUBLE_EQ(clock.NextFrameAt(now), now) << "frame " << i;
  }
  EXPECT_FALSE(clock.sleeping());
}

TEST(FrameClock, ASwapThatDoesNotWaitIsFoundOutAndFramesSleepInstead) {
  FrameClock clock;
  clock.SetTarget(60, kPeriod);
  double now = 0.0;
  int frames = 0;
  while (!clock.sleeping() && frames < 100) {
    clock.BeginFrame(now);
    now += 0.002;  // the swap returned at once
    now = std::max(now, clock.NextFrameAt(now));
    ++frames;
  }
  ASSERT_TRUE(clock.sleeping());
  EXPECT_LE(frames, 30);
  const std::vector<double> starts = RunSleeping(clock, 61, 0.002, 0.0, now);
  EXPECT_NEAR((starts.back() - starts.front()) / 60.0, kPeriod, 1e-9);
}

TEST(FrameClock, NoFramesWhileAwayAndTheFirstFrameBackIsOneFrameLong) {
  FrameClock clock;
  clock.SetTarget(60, 0.0);
  clock.BeginFrame(1.0);
  clock.NextFrameAt(1.004);
  clock.BeginFrame(1.0 + kPeriod);
  EXPECT_TRUE(clock.SetAway(true));
  EXPECT_FALSE(clock.SetAway(true)) << "minimised after the focus went: nothing new";
  EXPECT_TRUE(clock.away());
  EXPECT_TRUE(clock.SetAway(false));
  EXPECT_FALSE(clock.SetAway(false));
  // Ten seconds later: one frame's time, and the schedule runs from here, not from before.
  EXPECT_DOUBLE_EQ(clock.BeginFrame(11.0), kPeriod);
  EXPECT_DOUBLE_EQ(clock.NextFrameAt(11.003), 11.0 + kPeriod);
  EXPECT_NEAR(clock.BeginFrame(11.0 + kPeriod), kPeriod, 1e-9);
}

}  // namespace
