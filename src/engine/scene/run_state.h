#pragma once

#include <functional>

namespace lanternfold {

// Scenes hand work to each other through static fields. Listing them in a RunState, in the file
// that defines them, gives them back their first values whenever a stage ends, so that a second
// run in one process starts like the first:
//
//   const RunState kRunState{LevelSelect::lastPlayed, LevelSelect::showLevelAtStart};
class RunState {
 public:
  template <class... Fields>
  explicit RunState(Fields&... fields) {
    (Register([&fields, first = fields] { fields = first; }), ...);
  }

  static void ResetAll();

 private:
  static void Register(std::function<void()> reset);
};

}  // namespace lanternfold
