#include "engine/coro/scheduler.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
Scheduler* g_active = nullptr;

struct ActiveScope {
  Scheduler* previous;
  explicit ActiveScope(Scheduler* s) : previous(g_active) { g_active = s; }
  ~ActiveScope() { g_active = previous; }
};
}  // namespace

namespace coro_detail {
Task::~Task() {
  if (pendingChild) pendingChild.destroy();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
}
}  // namespace coro_detail

void Sequence::ChildAwaiter::await_suspend(Handle parent) noexcept {
  coro_detail::Task* task = parent.promise().task;
  assert(task && "a sequence awaited a child outside a scheduler");
  task->pendingChild = child;
  child = {};
}

void WaitAwaiter::await_suspend(Sequence::Handle h) noexcept {
  coro_detail::Task* task = h.promise().task;
  assert(task && "a sequence waited outside a scheduler");
  task->wait = std::move(state);
}

WaitAwaiter WaitFrame() { return {WaitState{WaitState::Kind::Frame, 0.0, {}, 0}}; }
WaitAwaiter WaitFixedStep() { return {WaitState{WaitState::Kind::FixedStep, 0.0, {}, 0}}; }
WaitAwaiter WaitSeconds(float seconds) {
  // The resume time is filled in against the scheduler's clock when the wait is recorded.
  return {WaitState{WaitState::Kind::Seconds, static_cast<double>(seconds), {}, 0}};
}
WaitAwaiter WaitUntil(std::function<bool()> pred) {
  return {WaitState{WaitState::Kind::Until, 0.0, std::move(pred), 0}};
}
WaitAwaiter WaitWhile(std::function<bool()> pred) {
  return {WaitState{WaitState::Kind::While, 0.0, std::move(pred), 0}};
}

bool SequenceHandle::IsRunning() const {
  auto t = task_.lock();
  return t && !t->stopped && !t->finished;
}

Scheduler::~Scheduler() { StopAll(); }

Scheduler* Scheduler::Active() { return g_active; }

SequenceHandle Scheduler::Start(Sequence seq, const void* owner, double now) {
  if (!seq.valid()) return {};
  auto task = std::make_shared<coro_detail::Task>();
  task->owner = owner;
  task->stack.push_back(seq.Release());
  task->stack.back().promise().task = task.get();
  tasks_.push_back(task);
  now_ = std::max(now_, now);
  Run(task);
  return SequenceHandle(task);
}

// Resumes the top frame until the task waits, finishes or is stopped. Children start in place, and a
// finished child hands control straight back to its parent.
void Scheduler::Run(const std::shared_ptr<coro_detail::Task>& task) {
  ActiveScope scope(this);
  ++resumeDepth_;
  task->running = true;
  while (!task->stopped && !task->stack.empty()) {
    Sequence::Handle top = task->stack.back();
    task->wait = WaitState{};
    top.resume();
    std::exception_ptr error = top.promise().error;
    if (top.done()) {
      task->stack.pop_back();
      top.destroy();
      if (error) {
        task->running = false;
        Stop(*task);
        --resumeDepth_;
        std::rethrow_exception(error);
      }
      continue;
    }
    if (task->pendingChild) {
      Sequence::Handle child = std::exchange(task->pendingChild, {});
      child.promise().task = task.get();
      task->stack.push_back(child);
      continue;
    }
    // Suspended on a wait: stamp it with the phase and clock it began in.
    task->wait.setInPhase = phase_;
    if (task->wait.kind == WaitState::Kind::Seconds) task->wait.resumeAtTime = now_ + task->wait.resumeAtTime;
    break;
  }
  task->running = false;
  if (task->stack.empty()) task->finished = true;
  if (task->stopped) Stop(*task);
  --resumeDepth_;
}

void Scheduler::Stop(coro_detail::Task& task) {
  task.stopped = true;
  if (task.running) return;  // the frame is executing: Run() tears it down when it next suspends
  if (task.pendingChild) task.pendingChild.destroy();
  task.pendingChild = {};
  // Destroying a frame runs destructors of its locals, which may stop other sequences: detach first.
  auto stack = std::move(task.stack);
  task.stack.clear();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
}

void Scheduler::Stop(const SequenceHandle& handle) {
  if (auto t = handle.task_.lock()) Stop(*t);
}

void Scheduler::StopOwnedBy(const void* owner) {
  for (size_t i = 0; i < tasks_.size(); ++i) {
    auto t = tasks_[i];
    if (t->owner == owner && !t->stopped && !t->finished) Stop(*t);
  }
}

void Scheduler::StopAll() {
  for (size_t i = 0; i < tasks_.size(); ++i) {
    auto t = tasks_[i];
    if (!t->stopped && !t->finished) Stop(*t);
  }
  if (resumeDepth_ == 0) tasks_.clear();
}

void Scheduler::ResumeAfterFixedStep(double now) {
  ResumeReady(now, [](const WaitState& w) { return w.kind == WaitState::Kind::FixedStep; });
}

void Scheduler::ResumeAfterUpdate(double now) {
  ResumeReady(now, [now](const WaitState& w) {
    switch (w.kind) {
      case WaitState::Kind::Frame:
        return true;
      case WaitState::Kind::Seconds:
        return now + 1e-6 >= w.resumeAtTime;
      case WaitState::Kind::Until:
        return w.predicate();
      case WaitState::Kind::While:
        return !w.predicate();
      default:
        return false;
    }
  });
}

// One resume point: every task whose wait began before this point and is now over runs once. Tasks
// started while resuming wait for the next point.
template <class Ready>
void Scheduler::ResumeReady(double now, Ready ready) {
  ++phase_;
  now_ = now;
  const unsigned long long phase = phase_;
  const size_t count = tasks_.size();
  for (size_t i = 0; i < count; ++i) {
    auto t = tasks_[i];
    if (t->stopped || t->finished || t->running || t->wait.setInPhase >= phase) continue;
    if (ready(t->wait)) Run(t);
  }
  Compact();
}

void Scheduler::Compact() {
  if (resumeDepth_ != 0) return;
  std::erase_if(tasks_, [](const auto& t) { return (t->stopped || t->finished) && !t->running; });
}

size_t Scheduler::RunningCount() const {
  return static_cast<size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->stopped && !t->finished; }));
}

}  // namespace engine
