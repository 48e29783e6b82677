/*
 * Builds the waits that routines can await, and runs a routine to its end without frames.
 */
#include "engine/scene/routine.h"

#include <cmath>

#include "engine/scene/time.h"

namespace lanternfold {

Wait Wait::Seconds(float seconds) { return {.notBefore = Time::Now() + seconds}; }

Wait Wait::FixedTick() {
  constexpr double kTick = 0.02;
  // Adding one after the floor gives a tick still ahead: at 0.05 s, floor(2.5) + 1 = 3 ticks, so
  // 0.06 s.
  return {.notBefore = (std::floor(Time::Now() / kTick) + 1) * kTick};
}

Wait Wait::EndOfFrame() { return {.phase = Phase::EndOfFrame}; }

Wait Wait::Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

Wait Wait::ThisFrame() { return {.mayEndInItsFrame = true}; }

void Routine::RunToEnd() && {
  Thread thread;
  coroutine_.Begin(thread);
  while (!thread.stack.empty()) Stacked::ResumeInnermost(thread);
  // A failure inside the routine reaches the caller here, once the stack is empty.
  coroutine_.RethrowFailure();
}

}  // namespace lanternfold
