/*
 * Drives a task and its nested children from the outside, one pause at a time.
 */
#include "editor/generator/task.h"

namespace lanternfold::generator {

std::optional<Pause> Task::Resume() {
  bool ended = false;
  if (!thread_) {
    thread_ = std::make_unique<Thread>();
    ended = coroutine_.Begin(*thread_);
  } else {
    // When a child ends, its parent goes on in this same call.
    while (!thread_->stack.empty() && Stacked::ResumeInnermost(*thread_)) {
    }
    ended = thread_->stack.empty();
  }
  if (!ended) return thread_->pause;
  coroutine_.RethrowFailure();
  return std::nullopt;
}

void Task::RunToEnd() && {
  while (Resume()) {
  }
}

}  // namespace lanternfold::generator
