// Timed sequences: C++20 coroutines that wait for frames, physics steps, scaled seconds or conditions.
//
//   engine::Sequence Fade() { while (alpha > 0) { alpha -= 0.1f; co_await engine::WaitFrame(); } }
//
// A Sequence is lazy: it runs only once handed to a Scheduler (through Component::StartSequence), and
// then runs synchronously up to its first wait. `co_await OtherSequence()` runs the child in place and
// resumes the parent the moment the child ends.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

namespace coro_detail {
struct Task;
}

// What a suspended sequence is waiting for.
struct WaitState {
  enum class Kind { None, Frame, FixedStep, Seconds, Until, While };
  Kind kind = Kind::None;
  double resumeAtTime = 0.0;          // Seconds: scaled time at which to resume
  std::function<bool()> predicate;    // Until / While
  unsigned long long setInPhase = 0;  // the scheduler phase in which the wait began
};

class Sequence {
 public:
  struct promise_type {
    coro_detail::Task* task = nullptr;  // the running task this frame belongs to, set on start
    std::exception_ptr error;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  // Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a sequence runs it as a child of the awaiting one.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaitables. Each one records its wait on the running task and suspends.
struct WaitAwaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) noexcept;
  void await_resume() const noexcept {}
};

// Resumes after the next Update pass (the next frame, or this frame if started in a physics step).
WaitAwaiter WaitFrame();
// Resumes after the next physics step.
WaitAwaiter WaitFixedStep();
// Resumes once `seconds` of scaled time have passed; stands still while the time scale is 0.
WaitAwaiter WaitSeconds(float seconds);
// Resumes at the first frame in which `pred` is true (checked after Update, from the next pass on).
WaitAwaiter WaitUntil(std::function<bool()> pred);
// Resumes at the first frame in which `pred` is false.
WaitAwaiter WaitWhile(std::function<bool()> pred);

}  // namespace engine
