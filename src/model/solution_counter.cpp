#include "model/solution_counter.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "model/restrictions.h"

namespace lanternfold {
namespace {

constexpr int kEnoughSolutions = 2;

// The cell to fill next and the digits to try there; no digits at a dead end.
struct Branch {
  CellIndex cell = 0;
  DigitSet digits;
};

// A depth-first search that always takes the narrowest branch. In reading order, a sparse grid with
// a contradiction near its last cell would be searched for longer than anyone could wait.
class SolutionCounter {
 public:
  explicit SolutionCounter(const PE_PuzzleGrid& grid)
      : restrictions_(grid), groups_(restrictions_.DistinctGroups()) {}

  void Place(Candidates& notes, CellIndex cell, int digit) const {
    notes.Close(cell);
    const DigitSet placed = DigitSet::Of(digit);
    for (CellIndex seen : restrictions_.Seen(cell, digit) & notes.OpenCells())
      notes.Remove(seen, placed);
    for (CellIndex neighbor : restrictions_.NonConsecutiveWith(cell))
      notes.Remove(neighbor, placed.Adjacent());
  }

  int Count(const Candidates& notes) const {
    if (notes.OpenCells().IsEmpty()) return 1;
    const Branch branch = ChooseBranch(notes);
    int count = 0;
    for (int digit : branch.digits) {
      Candidates trial = notes;
      Place(trial, branch.cell, digit);
      count += Count(trial);
      if (count >= kEnoughSolutions) return kEnoughSolutions;
    }
    return count;
  }

 private:
  Branch ChooseBranch(const Candidates& notes) const {
    Branch narrowest{notes.OpenCells().First(), DigitSet::All()};
    for (CellIndex cell : notes.OpenCells()) {
      if (notes[cell].Count() >= narrowest.digits.Count()) continue;
      narrowest = {cell, notes[cell]};
      if (narrowest.digits.Count() <= 1) return narrowest;
    }
    for (CellSet group : groups_) {
      if (const auto forced = FindForcedBranch(notes, group & notes.OpenCells())) return *forced;
    }
    return narrowest;
  }

  // Cells that must all differ are at a dead end with fewer digits than cells. With exactly as
  // many, every digit is needed, so one that fits only one cell goes there.
  static std::optional<Branch> FindForcedBranch(const Candidates& notes, CellSet cells) {
    DigitSet once;
    DigitSet twice;
    for (CellIndex cell : cells) {
      twice |= once & notes[cell];
      once |= notes[cell];
    }
    if (once.Count() < cells.Count()) return Branch{};
    if (once.Count() > cells.Count()) return std::nullopt;
    for (CellIndex cell : cells) {
      if (const DigitSet lonely = notes[cell] - twice)
        return Branch{cell, DigitSet::Of(lonely.Lowest())};
    }
    return std::nullopt;
  }

  Restrictions restrictions_;
  std::vector<CellSet> groups_;
};

}  // namespace

int CountSolutionsUpToTwo(const PE_PuzzleGrid& grid) {
  const SolutionCounter counter(grid);
  Candidates notes = grid.GetDefaultNotes();
  // The default notes leave out the non-consecutive rule.
  for (CellIndex known : ~notes.OpenCells()) counter.Place(notes, known, grid.cells[known]);
  return counter.Count(notes);
}

}  // namespace lanternfold
