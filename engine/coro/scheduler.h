// The scheduler owns running sequences, resumes them at the points of the frame their waits name, and
// stops them by handle or by owner.
#pragma once

#include <memory>
#include <vector>

#include "engine/coro/sequence.h"

namespace engine {

namespace coro_detail {
// One running sequence: a stack of coroutine frames, the root at the bottom, the running child on top.
struct Task {
  std::vector<Sequence::Handle> stack;
  Sequence::Handle pendingChild;
  WaitState wait;
  const void* owner = nullptr;
  bool stopped = false;
  bool running = false;
  bool finished = false;
  ~Task();
};
}  // namespace coro_detail

// Refers to one started sequence. Empty by default; reads as not running once the sequence ends or stops.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }

 private:
  friend class Scheduler;
  explicit SequenceHandle(std::weak_ptr<coro_detail::Task> t) : task_(std::move(t)) {}
  std::weak_ptr<coro_detail::Task> task_;
};

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  // Starts `seq` for `owner` and runs it up to its first wait. `now` is the current scaled time.
  SequenceHandle Start(Sequence seq, const void* owner, double now);
  // Stops the sequence; no-op on an empty or finished handle. Safe from inside the sequence itself.
  void Stop(const SequenceHandle& handle);
  void StopOwnedBy(const void* owner);
  void StopAll();

  // Resume points of the frame.
  void ResumeAfterFixedStep(double now);
  // After Update: frame waits, elapsed second waits (`now` is scaled time) and condition waits.
  void ResumeAfterUpdate(double now);

  size_t RunningCount() const;
  // The scheduler whose sequences are being started or resumed right now (for the awaitables).
  static Scheduler* Active();

 private:
  friend struct engine::WaitAwaiter;
  void Run(const std::shared_ptr<coro_detail::Task>& task);
  void Stop(coro_detail::Task& task);
  void Compact();
  template <class Ready>
  void ResumeReady(double now, Ready ready);

  std::vector<std::shared_ptr<coro_detail::Task>> tasks_;
  unsigned long long phase_ = 1;
  double now_ = 0.0;
  int resumeDepth_ = 0;
};

}  // namespace engine
