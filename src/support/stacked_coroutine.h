#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <utility>
#include <vector>

namespace lanternfold {

// What a run of stacked coroutines shares: the coroutines in progress below the outermost one,
// innermost last, beside whatever the kind keeps of what the innermost one waits for.
template <typename Thread>
concept CoroutineThread = requires(Thread& thread) {
  { thread.stack } -> std::same_as<std::vector<std::coroutine_handle<>>&>;
};

// The frame of one coroutine that may await others of its kind. An awaited child starts at once,
// on the stack of its parent's thread, and whoever runs the thread resumes only its innermost
// coroutine: when that one ends, its parent may go on. A kind of coroutine holds one of these,
// gives its promise type the `Promise` below, and adds the waits of its own:
//
//   struct promise_type : StackedCoroutine<Thread>::Promise {
//     Kind get_return_object();
//     SomeAwaiter await_transform(SomeWait wait);  // Notes the wait in *thread.
//     StackedCoroutine<Thread>::ChildAwaiter await_transform(Kind&& child);
//   };
//
// A failure inside a coroutine ends it, and is thrown again in its parent, which it ends in turn.
template <CoroutineThread Thread>
class StackedCoroutine {
 public:
  struct Promise {
    Thread* thread = nullptr;
    std::exception_ptr failure;

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  struct ChildAwaiter {
    Thread& thread;
    StackedCoroutine& child;
    bool await_ready() const { return child.Begin(thread); }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const { child.RethrowFailure(); }
  };

  template <std::derived_from<Promise> KindPromise>
  explicit StackedCoroutine(std::coroutine_handle<KindPromise> coroutine)
      : coroutine_(coroutine), promise_(&coroutine.promise()) {}
  StackedCoroutine(StackedCoroutine&& other) noexcept
      : coroutine_(std::exchange(other.coroutine_, nullptr)),
        promise_(std::exchange(other.promise_, nullptr)) {}
  StackedCoroutine& operator=(StackedCoroutine&&) = delete;
  ~StackedCoroutine() {
    if (coroutine_) coroutine_.destroy();
  }

  // Puts the coroutine on top of the thread's stack and runs it up to its first wait. True when
  // it has already ended.
  bool Begin(Thread& thread) {
    promise_->thread = &thread;
    thread.stack.push_back(coroutine_);
    return ResumeInnermost(thread);
  }

  // Resumes the innermost coroutine. True when it ended, so that its parent may go on.
  static bool ResumeInnermost(Thread& thread) {
    const std::coroutine_handle<> innermost = thread.stack.back();
    innermost.resume();
    if (!innermost.done()) return false;
    thread.stack.pop_back();
    return true;
  }

  // Once the coroutine has ended: throws what ended it, if anything did.
  void RethrowFailure() const {
    if (promise_->failure) std::rethrow_exception(promise_->failure);
  }

 private:
  std::coroutine_handle<> coroutine_;
  Promise* promise_;
};

}  // namespace lanternfold
