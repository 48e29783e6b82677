#include "model/solver_grid/solution_counter.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "model/solver_grid/restrictions.h"

namespace lanternfold {
namespace {

constexpr int kEnoughSolutions = 2;

// A candidate to try and then to rule out. The digit is 0 at a dead end.
struct Branch {
  CellIndex cell = 0;
  int digit = 0;
};

// A depth-first search that always takes the narrowest branch. In reading order, a sparse grid with
// a contradiction near its last cell would be searched for longer than anyone could wait.
class SolutionCounter {
 public:
  SolutionCounter(const PE_PuzzleGrid& grid, long mostPositions)
      : restrictions_(grid),
        groups_(restrictions_.DistinctGroups()),
        positionsLeft_(mostPositions) {}

  bool GaveUp() const { return positionsLeft_ < 0; }

  void Place(Candidates& notes, CellIndex cell, int digit) const {
    notes.Close(cell);
    const DigitSet placed = DigitSet::Of(digit);
    for (CellIndex seen : restrictions_.Seen(cell, digit) & notes.OpenCells())
      notes.Remove(seen, placed);
    for (CellIndex neighbor : restrictions_.NonConsecutiveWith(cell))
      notes.Remove(neighbor, placed.Adjacent());
  }

  int Count(Candidates notes) {
    if (notes.OpenCells().IsEmpty()) return 1;
    int count = 0;
    while (count < kEnoughSolutions) {
      const Branch branch = ChooseBranch(notes);
      if (branch.digit == 0 || --positionsLeft_ < 0) return count;
      Candidates trial = notes;
      Place(trial, branch.cell, branch.digit);
      count += Count(trial);
      notes.Remove(branch.cell, branch.digit);
    }
    return kEnoughSolutions;
  }

 private:
  Branch ChooseBranch(const Candidates& notes) const {
    CellIndex narrowest = notes.OpenCells().First();
    for (CellIndex cell : notes.OpenCells()) {
      const DigitSet digits = notes[cell];
      if (digits.IsEmpty() || digits.IsSingle()) return {cell, digits.Lowest()};
      if (digits.Count() < notes[narrowest].Count()) narrowest = cell;
    }
    for (CellSet group : groups_) {
      if (const auto forced = FindForcedBranch(notes, group & notes.OpenCells())) return *forced;
    }
    // Queens have few arrangements, and no single cell shows it when none is left.
    for (CellIndex cell : restrictions_.HasQueens() ? notes.OpenCells() : CellSet()) {
      if (notes[cell].Contains(kMaxDigit)) return {cell, kMaxDigit};
    }
    return {narrowest, notes[narrowest].Lowest()};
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
      if (const DigitSet lonely = notes[cell] - twice) return Branch{cell, lonely.Lowest()};
    }
    return std::nullopt;
  }

  Restrictions restrictions_;
  std::vector<CellSet> groups_;
  long positionsLeft_;
};

}  // namespace

int CountSolutionsUpToTwo(const PE_PuzzleGrid& grid) {
  return *CountSolutionsUpToTwo(grid, std::numeric_limits<long>::max());
}

std::optional<int> CountSolutionsUpToTwo(const PE_PuzzleGrid& grid, long mostPositions) {
  SolutionCounter counter(grid, mostPositions);
  Candidates notes = grid.GetDefaultNotes();
  // The default notes leave out the non-consecutive rule.
  for (CellIndex known : ~notes.OpenCells()) counter.Place(notes, known, grid.cells[known]);
  const int count = counter.Count(notes);
  return counter.GaveUp() ? std::nullopt : std::optional(count);
}

}  // namespace lanternfold
