#pragma once

#include "board/board_host.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace lanternfold {

inline bool IsInPlay(const BoardHost& host) { return !host.IsPaused() && !host.CheckLevelWon(); }

// Decides which presses and drags count, for all the pointer targets of one kind.
class PointerRules {
 public:
  bool TakePress(const BoardHost& host) {
    if (!IsUsable(host)) return false;
    lastFramePressed_ = Time::FrameCount();
    return true;
  }

  // A touch enters its target as it presses it, and that must not act a second time.
  bool TakesDrag(const BoardHost& host) const {
    return host.IsDragging() && Time::FrameCount() > lastFramePressed_ + 1 && IsUsable(host);
  }

 private:
  static bool IsUsable(const BoardHost& host) { return Input::TouchCount() <= 1 && IsInPlay(host); }

  long lastFramePressed_ = 0;
};

}  // namespace lanternfold
