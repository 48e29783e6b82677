#include "editor/generator/task.h"

namespace lanternfold::generator {

std::optional<Pause> Task::Resume() {
  bool ended = false;
  if (!thread_) {
    thread_ = std::make_unique<Thread>();
    ended = Begin(*thread_);
  } else {
    while (!thread_->stack.empty() && ResumeInnermost(*thread_)) {
    }
    ended = thread_->stack.empty();
  }
  if (!ended) return thread_->pause;
  RethrowFailure();
  return std::nullopt;
}

void Task::RunToEnd() && {
  while (Resume()) {
  }
}

bool Task::Begin(Thread& thread) {
  coroutine_.promise().thread = &thread;
  thread.stack.push_back(coroutine_);
  return ResumeInnermost(thread);
}

bool Task::ResumeInnermost(Thread& thread) {
  const std::coroutine_handle<> innermost = thread.stack.back();
  innermost.resume();
  if (!innermost.done()) return false;
  thread.stack.pop_back();
  return true;
}

void Task::RethrowFailure() const {
  if (coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
}

}  // namespace lanternfold::generator
