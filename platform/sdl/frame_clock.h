// When the client's frames begin and how much time each one gives the engine.
//
// Frames are held at the game's target rate. Where the display refreshes a whole number of times per
// frame the swap waits for it and nothing else is needed (unless the first frames show that the swap
// does not wait after all, as on a virtual X server). Otherwise the loop sleeps to a deadline carried
// from frame to frame, so frames average exactly the target however late each sleep wakes; a loop
// that falls more than a frame behind starts the schedule over instead of rushing to catch up.
//
// While the window is away (focus lost, minimised) no frames run; the first frame back, like the very
// first, is one frame long, however long the wait was.
//
// Times are seconds on one monotonic clock; the clock itself is the caller's, so tests feed readings.
#pragma once

namespace platform {

class FrameClock {
 public:
  // A frame's time is capped here: a hitch (a window drag, a debugger) is not one giant step.
  static constexpr double kLongestFrame = 0.25;
  static constexpr int kDefaultRate = 60;

  // The rate to hold for Time::targetFrameRate(): the default when unset (≤ 0).
  static int RateFor(int targetFrameRate);
  // The swap interval that holds `rate` on a display refreshing `refreshHz` times a second: n when the
  // refresh is n times the rate (within 1 Hz, as displays report rounded rates), 0 when it is not a
  // multiple or unknown.
  static int SwapIntervalFor(int refreshHz, int rate);

  // Frames per second to hold, and the seconds the swap waits per frame by itself (0: it does not).
  void SetTarget(int rate, double swapSeconds);
  double period() const { return period_; }
  // True while frames are held by sleeping rather than by the swap.
  bool sleeping() const { return sleeping_; }

  // At the top of a frame: the seconds the engine advances.
  double BeginFrame(double now);
  // After the frame is shown: when the next should begin (at or before `now`: at once).
  double NextFrameAt(double now);

  // The window goes away or comes back; true when that changes whether frames run.
  bool SetAway(bool away);
  bool away() const { return away_; }

 private:
  static constexpr int kProbeFrames = 30;

  double period_ = 1.0 / kDefaultRate;
  double swapSeconds_ = 0.0;
  bool sleeping_ = true;
  int probed_ = 0, unwaited_ = 0;
  bool restart_ = true;  // the next frame is one frame long and starts the schedule
  double frameStart_ = 0.0;
  double deadline_ = 0.0;  // when the current frame was due to begin
  bool away_ = false;
};

// Seconds on the monotonic clock, and a sleep until such a reading.
double SteadySeconds();
void SleepUntil(double steadySeconds);

}  // namespace platform
