// The frame-time report of --frame-stats: main-thread CPU time per frame (so the wait for vsync, which
// sleeps, is not counted), frames rendered, and the time from process start to the first frame shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// CPU seconds the calling thread has used.
double ThreadCpuSeconds();
// Monotonic wall seconds.
double WallSeconds();
// Wall-clock seconds since 1970, fine-grained: a stamp another process can compare with its own clock.
double UnixSeconds();
// Wall seconds since the process started (from the kernel's start time; 10 ms resolution).
double SecondsSinceProcessStart();

struct FrameSummary {
  int frames = 0;
  double medianMs = 0.0, p99Ms = 0.0, maxMs = 0.0;
};
// Nearest-rank percentiles of per-frame CPU times in seconds.
FrameSummary Summarize(std::vector<double> cpuSeconds);

class FrameStats {
 public:
  void BeginFrame();
  // After the frame is on screen; the first call also stamps the start-up time.
  void EndFrame();
  // One line for stdout.
  std::string Report() const;

 private:
  std::vector<double> cpu_;
  std::vector<double> wall_;
  double frameStart_ = 0.0;
  double wallStart_ = 0.0;
  std::optional<double> startupSeconds_;
  double firstFrameUnixSeconds_ = 0.0;
};

}  // namespace platform
