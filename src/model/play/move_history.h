#pragma once

#include <utility>
#include <vector>

namespace lanternfold {

// The states that one part of the board went through, by move. A move that left the part as it was
// stores nothing for it.
template <class State>
class MoveHistory {
 public:
  // Counts a move, and forgets whatever could have been redone.
  void Record(State state) {
    ++stateIndex_;
    while (stateHistory_.size() > 1 && stateHistory_.back().startingIndex >= stateIndex_) {
      stateHistory_.pop_back();
    }
    if (stateHistory_.empty() || stateHistory_.back().state != state) {
      stateHistory_.push_back({stateIndex_, std::move(state)});
    }
  }

  // Both give the state to restore, or null when there is none.
  const State* Undo() { return stateIndex_ > 0 ? MoveTo(stateIndex_ - 1) : nullptr; }
  const State* Redo() { return MoveTo(stateIndex_ + 1); }

  bool CanRedo() const {
    return !stateHistory_.empty() && stateIndex_ < stateHistory_.back().startingIndex;
  }

 private:
  struct Snapshot {
    int startingIndex;
    State state;
  };

  const State* MoveTo(int move) {
    stateIndex_ = move;
    for (auto snapshot = stateHistory_.rbegin(); snapshot != stateHistory_.rend(); ++snapshot) {
      if (snapshot->startingIndex <= move) return &snapshot->state;
    }
    return nullptr;
  }

  std::vector<Snapshot> stateHistory_;
  int stateIndex_ = -1;
};

}  // namespace lanternfold
