#include "engine/scene/routine.h"

#include <cmath>

#include "engine/scene/time.h"

namespace lanternfold {

Wait Wait::Seconds(float seconds) { return {.notBefore = Time::Now() + seconds}; }

Wait Wait::FixedTick() {
  constexpr double kTick = 0.02;
  return {.notBefore = (std::floor(Time::Now() / kTick) + 1) * kTick};
}

Wait Wait::EndOfFrame() { return {.phase = Phase::EndOfFrame}; }

Wait Wait::Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

Wait Wait::ThisFrame() { return {.mayEndInItsFrame = true}; }

void Routine::RunToEnd() && {
  Thread thread;
  Begin(thread);
  while (!thread.stack.empty()) ResumeInnermost(thread);
  RethrowFailure();
}

bool Routine::Begin(Thread& thread) {
  coroutine_.promise().thread = &thread;
  thread.stack.push_back(coroutine_);
  return ResumeInnermost(thread);
}

bool Routine::ResumeInnermost(Thread& thread) {
  const std::coroutine_handle<> innermost = thread.stack.back();
  innermost.resume();
  if (!innermost.done()) return false;
  thread.stack.pop_back();
  return true;
}

void Routine::RethrowFailure() const {
  if (coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
}

}  // namespace lanternfold
