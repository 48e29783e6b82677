#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <vector>

#include "support/stacked_coroutine.h"

namespace lanternfold::generator {

// Where a task gives the time back to whoever runs it. A scene waits for the matching moment of its
// frame; a plain run passes over both.
enum class Pause {
  FixedTick,   // Until the next multiple of 0.02 s.
  EndOfFrame,  // Until the frame has been drawn.
};

// A stage of the generator, written as a coroutine that pauses now and then, so that a screen can
// spread a pass over its frames:
//
//   Task Thin(Workbench& bench, PE_PuzzleGrid& grid) {
//     co_await Pause::EndOfFrame;
//     co_await HideGivens(bench, grid);
//   }
//
// An awaited child starts at once, and its parent goes on as soon as it ends. The stages take
// their workbench and grid by reference: whoever awaits one keeps both alive.
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  // The tasks in progress below the outermost one, and where the innermost one paused.
  struct Thread {
    std::vector<std::coroutine_handle<>> stack;
    Pause pause = Pause::FixedTick;
  };
  using Stacked = StackedCoroutine<Thread>;

  struct PauseAwaiter {
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {}
  };

  using ChildAwaiter = Stacked::ChildAwaiter;

  struct promise_type : Stacked::Promise {
    Task get_return_object() { return Task(Coroutine::from_promise(*this)); }

    PauseAwaiter await_transform(Pause pause) {
      thread->pause = pause;
      return {};
    }
    ChildAwaiter await_transform(Task&& child) { return {*thread, child.coroutine_}; }
  };

  Task(Task&&) noexcept = default;
  Task& operator=(Task&&) = delete;

  // Runs up to the next pause and says which it is, or runs to the end and says nothing. A failure
  // inside is thrown here, once the task has ended.
  std::optional<Pause> Resume();

  // Runs to the end here and now, passing over every pause.
  void RunToEnd() &&;

 private:
  explicit Task(Coroutine coroutine) : coroutine_(coroutine) {}

  // Only the outermost task has one, from its first Resume on. It outlives the coroutines that
  // point to it.
  std::unique_ptr<Thread> thread_;
  Stacked coroutine_;
};

}  // namespace lanternfold::generator
