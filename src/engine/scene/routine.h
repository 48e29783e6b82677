#pragma once

#include <coroutine>
#include <functional>
#include <utility>
#include <vector>

#include "support/stacked_coroutine.h"

namespace lanternfold {

// What a routine can `co_await`, beside another routine.
struct Wait {
  enum class Phase { Update, EndOfFrame };

  static Wait Seconds(float seconds);
  static Wait FixedTick();   // The next multiple of 0.02 s.
  static Wait EndOfFrame();  // After the drawing and the destruction of this frame.
  static Wait Until(std::function<bool()> condition);  // Asked at once, then once a frame.
  // With this frame's routines, or with the next frame's once those have run: what a hook changes
  // is taken up before the picture is made.
  static Wait ThisFrame();

  Phase phase = Phase::Update;
  double notBefore = 0;
  std::function<bool()> condition;
  bool mayEndInItsFrame = false;
};

// A coroutine that a component runs over several frames:
//
//   Routine Panel::CloseSoon() {
//     co_await Wait::Seconds(0.2f);
//     co_await SlideOut();
//   }
//   StartRoutine(CloseSoon());
//
// An awaited child starts at once, and its parent goes on in the frame in which it ends. Write
// routines as functions that take their arguments by value: a reference, or a lambda's captures,
// may be gone by the time the routine resumes.
class [[nodiscard]] Routine {
 public:
  // The routines in progress below one StartRoutine, and what the innermost one waits for.
  struct Thread {
    std::vector<std::coroutine_handle<>> stack;
    Wait wait;
  };
  using Stacked = StackedCoroutine<Thread>;

  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    Thread& thread;
    bool await_ready() const { return thread.wait.condition && thread.wait.condition(); }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {}
  };

  using ChildAwaiter = Stacked::ChildAwaiter;

  struct promise_type : Stacked::Promise {
    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }

    WaitAwaiter await_transform(Wait wait) {
      thread->wait = std::move(wait);
      return {*thread};
    }
    ChildAwaiter await_transform(Routine&& child) { return {*thread, child.coroutine_}; }
  };

  Routine(Routine&&) noexcept = default;
  Routine& operator=(Routine&&) = delete;

  // Runs to the end here and now, passing over every wait. For work without a frame loop.
  void RunToEnd() &&;

 private:
  friend class RoutineScheduler;

  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Stacked coroutine_;
};

}  // namespace lanternfold
