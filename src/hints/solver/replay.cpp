#include "hints/solver/replay.h"

#include <algorithm>

#include "hints/solver/pruning.h"
#include "support/debug_log.h"

namespace lanternfold::hints {

using namespace solving;

namespace {

// Whether `steps` all hold on `board`, which is pruned for the first of them, and leave it with a
// digit that `start` lacks.
bool LeadsToPlacement(const Board& start, Board board, std::span<const Step> steps) {
  for (const Step& step : steps) {
    if (!ApplyStep(board, step)) return false;
    if (&step != &steps.back()) PruneAgain(board, start.OpenCells());
  }
  return board.OpenCells() != start.OpenCells();
}

// The board on which each step is taken, kept so that a trial replays only the steps after the one
// it leaves out.
class Minimiser {
 public:
  Minimiser(const Board& start, Steps& steps) : start_(start), steps_(steps) {}

  bool DropOne(ScanFrom direction) {
    const int count = static_cast<int>(steps_.size());
    for (int scanned = 0; scanned < count; ++scanned) {
      const Step& step = steps_[direction == ScanFrom::First ? scanned : count - 1 - scanned];
      // Of two equal steps it is always the earlier that goes.
      const auto dropped = std::find(steps_.begin(), steps_.end(), step);
      const size_t index = dropped - steps_.begin();
      if (!LeadsToPlacement(start_, BoardBefore(index), {dropped + 1, steps_.end()})) continue;
      steps_.erase(dropped);
      boards_.erase(boards_.begin() + index + 1, boards_.end());
      return true;
    }
    return false;
  }

 private:
  const Board& BoardBefore(size_t index) {
    while (boards_.size() <= index) {
      Board board = boards_.empty() ? start_ : boards_.back();
      if (!boards_.empty()) ApplyStep(board, steps_[boards_.size() - 1]);
      PruneAgain(board, start_.OpenCells());
      boards_.push_back(board);
    }
    return boards_[index];
  }

  const Board& start_;
  Steps& steps_;
  std::vector<Board> boards_;
};

void LogBrokenStep(const Step& step, const Hints& hintsSoFar) {
  DebugLog("***********");
  DebugLog("shouldn't be here: ", ToString(step));
  for (const std::string& sentence : hintsSoFar) DebugLog(sentence);
  DebugLog("***********");
}

}  // namespace

bool IsTechniqueListValid(const Board& start, std::span<const Step> steps) {
  Board board = start;
  PruneAgain(board, start.OpenCells());
  return LeadsToPlacement(start, board, steps);
}

Hints GetHintsFromTechniques(const Board& start, std::span<const Step> steps) {
  Board board = start;
  Hints hints;
  for (const Step& step : steps) {
    PruneAgain(board, start.OpenCells());
    if (!ApplyStep(board, step, &hints)) LogBrokenStep(step, hints);
  }
  return hints;
}

void Minimise(const Board& start, Steps& steps, ScanFrom direction) {
  Minimiser minimiser(start, steps);
  while (steps.size() > 1 && minimiser.DropOne(direction)) {
  }
}

}  // namespace lanternfold::hints
