/*
 * Collects CPU and wall time per frame and condenses them into one line of text. BeginFrame and
 * EndFrame must bracket each frame in that order and on the same thread, since the CPU time is the
 * difference of two readings of the calling thread's clock. Report sorts copies of the samples
 * through Summarize, so it can be called without disturbing the collection.
 */
#include "platform/sdl/frame_stats.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace platform {

double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double WallSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double UnixSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double SecondsSinceProcessStart() {
  // Field 22 of /proc/self/stat is the start time in clock ticks after boot; the name in field 2 may
  // hold spaces, so count from its closing parenthesis.
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return 0.0;
  // Skips the parenthesis and the space after it, so the first word read is field 3. The loop
  // discards fields 3 to 21, which leaves the stream just before field 22.
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  unsigned long long startTicks = 0;
  if (!(fields >> startTicks)) return 0.0;
  timespec now{};
  // The start time is counted from boot including time spent suspended, so it has to be compared
  // with the boot-time clock; CLOCK_MONOTONIC leaves suspended time out.
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double bootSeconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  return bootSeconds - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

FrameSummary Summarize(std::vector<double> cpuSeconds) {
  FrameSummary s;
  s.frames = static_cast<int>(cpuSeconds.size());
  if (cpuSeconds.empty()) return s;
  std::sort(cpuSeconds.begin(), cpuSeconds.end());
  // Picks a sample that was really measured and never interpolates. With 5 samples the median is
  // index ceil(2.5) - 1 = 2, the third smallest; with 10 samples p99 is index ceil(9.9) - 1 = 9,
  // which is the maximum.
  auto rank = [&](double q) {
    const auto n = static_cast<double>(cpuSeconds.size());
    const auto i = static_cast<size_t>(std::max(0.0, std::ceil(q * n) - 1.0));
    return cpuSeconds[std::min(i, cpuSeconds.size() - 1)] * 1000.0;
  };
  s.medianMs = rank(0.5);
  s.p99Ms = rank(0.99);
  s.maxMs = cpuSeconds.back() * 1000.0;
  return s;
}

void FrameStats::BeginFrame() {
  frameStart_ = ThreadCpuSeconds();
  const double now = WallSeconds();
  // The first frame has no predecessor, so there is one interval fewer than there are CPU samples.
  if (wallStart_ > 0.0) wall_.push_back(now - wallStart_);
  wallStart_ = now;
}

void FrameStats::EndFrame() {
  cpu_.push_back(ThreadCpuSeconds() - frameStart_);
  if (!startupSeconds_) {
    startupSeconds_ = SecondsSinceProcessStart();
    firstFrameUnixSeconds_ = UnixSeconds();
  }
}

std::string FrameStats::Report() const {
  const FrameSummary s = Summarize(cpu_);
  const FrameSummary w = Summarize(wall_);
  char line[400];
  std::snprintf(
      line, sizeof line,
      "frame-stats: %d frames rendered; main-thread CPU per frame median %.2f ms, p99 %.2f ms, max %.2f ms; "
      "frame interval median %.2f ms; start-up to first frame %.0f ms; first frame at unix time %.6f s",
      s.frames, s.medianMs, s.p99Ms, s.maxMs, w.medianMs, startupSeconds_.value_or(0.0) * 1000.0,
      firstFrameUnixSeconds_);
  return line;
}

}  // namespace platform
