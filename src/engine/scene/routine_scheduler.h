#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace lanternfold {

// Holds the routines in progress and resumes those whose wait is over.
class RoutineScheduler {
 public:
  void Start(Component& owner, Routine routine);
  void StopAllOf(const Component& owner);
  void Resume(Wait::Phase phase);

  // Frees the routines that ended, were stopped or lost their owner. None may be running.
  void Sweep();

 private:
  struct Entry {
    Handle<Component> owner;
    Routine routine;
    Routine::Thread thread;
    long waitingSinceFrame = 0;

    bool IsLive() const { return owner && !thread.stack.empty(); }
  };

  static bool IsDue(const Entry& entry, Wait::Phase phase);
  static void Continue(Entry& entry);

  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace lanternfold
