/*
 * Paces the client loop from clock readings that the caller passes in. SetTarget chooses whether
 * the swap or a sleep holds the rate; after that BeginFrame and NextFrameAt alternate, sharing the
 * frame's start and its deadline. The choice of swap is provisional: NextFrameAt times the first
 * swaps and turns to sleeping when more than half of them return early.
 */
#include "platform/sdl/frame_clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace platform {

int FrameClock::RateFor(int targetFrameRate) { return targetFrameRate > 0 ? targetFrameRate : kDefaultRate; }

int FrameClock::SwapIntervalFor(int refreshHz, int rate) {
  if (refreshHz <= 0 || rate <= 0) return 0;
  // A 59 Hz display at rate 60 gives n = 1, off by 1, so the interval is 1. At 144 Hz n is 2, but
  // 2 × 60 misses by 24, so the result is 0.
  const int n = static_cast<int>(std::lround(static_cast<double>(refreshHz) / rate));
  return n >= 1 && std::abs(refreshHz - n * rate) <= 1 ? n : 0;
}

void FrameClock::SetTarget(int rate, double swapSeconds) {
  period_ = 1.0 / RateFor(rate);
  swapSeconds_ = std::max(0.0, swapSeconds);
  sleeping_ = swapSeconds_ == 0.0;
  probed_ = unwaited_ = 0;
  restart_ = true;
}

double FrameClock::BeginFrame(double now) {
  const double elapsed = now - frameStart_;
  frameStart_ = now;
  if (restart_) {
    restart_ = false;
    deadline_ = now;
    return period_;
  }
  return std::clamp(elapsed, 0.0, kLongestFrame);
}

double FrameClock::NextFrameAt(double now) {
  if (!sleeping_ && probed_ < kProbeFrames) {
    // A swap that waits for the display takes most of a refresh; one that returns at once does not.
    if (now - frameStart_ < 0.5 * swapSeconds_) ++unwaited_;
    if (++probed_ == kProbeFrames && unwaited_ > kProbeFrames / 2) {
      sleeping_ = true;
      deadline_ = frameStart_;
    }
  }
  if (!sleeping_) return now;
  double next = deadline_ + period_;
  // With a 16.7 ms period and a deadline of 100 ms, a reading of 120 keeps 116.7, so the lateness
  // is made up; a reading of 140 is too far behind and restarts the schedule at 140.
  if (next < now - period_) next = now;
  deadline_ = next;
  return next;
}

bool FrameClock::SetAway(bool away) {
  if (away == away_) return false;
  away_ = away;
  if (!away) restart_ = true;
  return true;
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SleepUntil(double steadySeconds) {
  const auto at =
      std::chrono::steady_clock::time_point(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(steadySeconds)));
  std::this_thread::sleep_until(at);
}

}  // namespace platform
