#pragma once

#include <optional>
#include <vector>

#include "model/solver_grid/pe_puzzle_grid.h"
#include "solving/board.h"
#include "solving/sums.h"

namespace lanternfold::analyser {

// The equal-sum lines of a puzzle, with the totals found for them. A search is repeated only after
// the candidates on its line have changed.
class EQLData {
 public:
  // Has no lines unless the style is exactly "equal_sum_lines".
  explicit EQLData(const PE_PuzzleGrid& grid);

  int LineCount() const { return static_cast<int>(lines_.size()); }
  const solving::CellList& CellsOf(int line) const { return lines_[line].cells; }

  // The tightest bound that the other lines put on the common total; none without another line.
  std::optional<int> BoundFromOtherLines(const solving::Board& board, int line,
                                         solving::Bound bound);

  // The least or greatest total of a line without its cell at `index`.
  int GetSumWithout(const solving::Board& board, int line, int index, solving::Bound bound);

 private:
  // What each cell of a line could hold when a total was recorded.
  using Snapshot = std::vector<DigitSet>;

  struct Totals {
    std::optional<int> least;
    std::optional<int> greatest;

    std::optional<int>& At(solving::Bound bound) {
      return bound == solving::Bound::Min ? least : greatest;
    }
  };

  struct LineRecord {
    solving::CellList cells;
    Totals whole;
    Snapshot wholeNotes;
    std::vector<Totals> withoutCell;
    Snapshot withoutCellNotes;
  };

  int GetSumAtLine(const solving::Board& board, LineRecord& line, solving::Bound bound);

  std::vector<LineRecord> lines_;
  // Known once some line can make only one total.
  std::optional<int> overallSum_;
};

}  // namespace lanternfold::analyser
