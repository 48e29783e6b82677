#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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

  struct PauseAwaiter {
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {}
  };

  struct ChildAwaiter {
    Thread& thread;
    Task& child;
    bool await_ready() const { return child.Begin(thread); }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const { child.RethrowFailure(); }
  };

  struct promise_type {
    Thread* thread = nullptr;
    std::exception_ptr failure;

    Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    PauseAwaiter await_transform(Pause pause) {
      thread->pause = pause;
      return {};
    }
    ChildAwaiter await_transform(Task&& child) { return {*thread, child}; }
  };

  Task(Task&& other) noexcept
      : coroutine_(std::exchange(other.coroutine_, nullptr)), thread_(std::move(other.thread_)) {}
  Task& operator=(Task&&) = delete;
  ~Task() {
    if (coroutine_) coroutine_.destroy();
  }

  // Runs up to the next pause and says which it is, or runs to the end and says nothing. A failure
  // inside is thrown here, once the task has ended.
  std::optional<Pause> Resume();

  // Runs to the end here and now, passing over every pause.
  void RunToEnd() &&;

 private:
  explicit Task(Coroutine coroutine) : coroutine_(coroutine) {}

  // Runs up to the first pause. True when the task has already ended.
  bool Begin(Thread& thread);
  // Resumes the innermost task. True when it ended, so that its parent may go on.
  static bool ResumeInnermost(Thread& thread);
  void RethrowFailure() const;

  Coroutine coroutine_;
  // Only the outermost task has one, from its first Resume on.
  std::unique_ptr<Thread> thread_;
};

}  // namespace lanternfold::generator
