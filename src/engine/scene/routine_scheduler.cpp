/*
 * Keeps each started routine in an entry with its owner and its stack of coroutines. Start runs it
 * up to its first wait, and Resume continues those that are due. Stopping only clears the owner,
 * so entries keep their places until Sweep erases them.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/scene/hook.h"
#include "engine/scene/time.h"

namespace lanternfold {

void RoutineScheduler::Start(Component& owner, Routine routine) {
  if (owner.IsDestroyed()) return;
  // Entries live on the heap because a running routine may start another: entries_ can then grow
  // and move its pointers, while this reference stays valid.
  Entry& entry = *entries_.emplace_back(
      new Entry{&owner, std::move(routine), {}, /*waitingSinceFrame=*/Time::FrameCount()});
  RunHook([&] {
    if (entry.routine.coroutine_.Begin(entry.thread)) entry.routine.coroutine_.RethrowFailure();
  });
}

void RoutineScheduler::StopAllOf(const Component& owner) {
  for (const auto& entry : entries_) {
    if (entry->owner == &owner) entry->owner = nullptr;
  }
}

void RoutineScheduler::Resume(Wait::Phase phase) {
  // Routines started from here wait for the next round.
  for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
    Entry& entry = *entries_[i];
    RunHook([&] {
      if (IsDue(entry, phase)) Continue(entry);
    });
  }
}

void RoutineScheduler::Sweep() {
  std::erase_if(entries_, [](const auto& entry) { return !entry->IsLive(); });
}

bool RoutineScheduler::IsDue(const Entry& entry, Wait::Phase phase) {
  const Wait& wait = entry.thread.wait;
  if (!entry.IsLive() || wait.phase != phase) return false;
  if (phase == Wait::Phase::EndOfFrame) return true;
  // The frame test keeps a routine from resuming twice in one frame unless its wait allows it. The
  // condition comes last, so it is asked only once the time has come.
  return (entry.waitingSinceFrame < Time::FrameCount() || wait.mayEndInItsFrame) &&
         Time::Now() >= wait.notBefore && (!wait.condition || wait.condition());
}

void RoutineScheduler::Continue(Entry& entry) {
  entry.waitingSinceFrame = Time::FrameCount();
  // A step may destroy the owner or stop its routines, so the entry is checked again before each
  // one.
  while (entry.IsLive() && Routine::Stacked::ResumeInnermost(entry.thread)) {
  }
  if (entry.thread.stack.empty()) entry.routine.coroutine_.RethrowFailure();
}

}  // namespace lanternfold
