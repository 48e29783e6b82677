/*
 * Builds the solver's working grid from a played puzzle and answers rule questions about its
 * digits. Notes, validity and restricted positions each start from a fresh Restrictions, so
 * nothing needs refreshing after a cell changes. Solution counting tests validity first, then
 * hands the grid to the counter, which starts from the default notes.
 */
#include "model/solver_grid/pe_puzzle_grid.h"

#include <algorithm>

#include "model/puzzle/puzzle_grid.h"
#include "model/puzzle/style_table.h"
#include "model/solver_grid/restrictions.h"
#include "model/solver_grid/solution_counter.h"
#include "support/text.h"

namespace lanternfold {
namespace {

bool AllOnBoard(const std::vector<GridPosition>& positions) {
  return std::ranges::all_of(positions, &GridPosition::IsOnStandardGrid);
}

std::vector<GridPosition> OnlyOnBoard(std::vector<GridPosition> positions) {
  std::erase_if(positions, [](GridPosition position) { return !position.IsOnStandardGrid(); });
  return positions;
}

}  // namespace

PE_PuzzleGrid PE_PuzzleGrid::ConvertPuzzleGrid(const PuzzleGrid& grid) {
  PE_PuzzleGrid converted;
  converted.style = grid.info.style;
  // A cell missing from grid.cells keeps digit 0 and so stays open whatever its flag.
  for (const auto& [position, cell] : grid.cells) {
    if (!position.IsOnStandardGrid()) continue;
    converted.cells[position] = cell.value;
    converted.givens[position] = cell.isGiven;
  }
  for (const auto& [family, lines] : grid.allLines) {
    for (const Line& line : lines) {
      // One cell off the board drops the whole line, since a shortened line would be a different
      // constraint.
      if (AllOnBoard(line.GetPositions())) {
        converted.allLines.Edit(family).push_back(line);
      } else {
        converted.lostConstraints = true;
      }
    }
  }
  for (const Cage& cage : grid.cages) {
    if (AllOnBoard(cage.GetPositions())) {
      converted.cages.push_back(cage);
    } else {
      converted.lostConstraints = true;
    }
  }
  converted.overrideEdgeTypes = grid.overrideEdgeTypes;
  converted.evenCells = OnlyOnBoard(grid.GetCellOverlays("even"));
  converted.oddCells = OnlyOnBoard(grid.GetCellOverlays("odd"));
  converted.variants = grid.GetVariants();
  return converted;
}

PE_PuzzleGrid PE_PuzzleGrid::Clone() const {
  PE_PuzzleGrid clone = *this;
  clone.symmetry.clear();
  clone.analysisData.reset();
  return clone;
}

// `givens` stays as it was, so this grid's own flags still decide which of the copied digits are
// known.
void PE_PuzzleGrid::CopyFrom(const PE_PuzzleGrid& other) {
  cells = other.cells;
  cellTypes = other.cellTypes;
}

PE_PuzzleGrid PE_PuzzleGrid::GetGridEmptiesRemoved() const {
  PE_PuzzleGrid presented = Clone();
  for (CellIndex cell = 0; cell < kCellCount; ++cell) {
    if (!givens[cell]) presented.cells[cell] = 0;
  }
  return presented;
}

int PE_PuzzleGrid::GetNumGivens() const {
  return static_cast<int>(std::ranges::count(givens, true));
}

bool PE_PuzzleGrid::HasStyleConstraint(std::string_view constraintStyle) const {
  for (const std::string& variant : variants) {
    if (VariantNames(constraintStyle, variant)) return true;
  }
  return StyleCarries(constraintStyle, style);
}

// Compares `style` as written and ignores variants, so "killer_miracle" is not enough here, though
// StyleCarries finds non_consecutive in it.
bool PE_PuzzleGrid::HasNonConsecutiveRestriction() const {
  return style == "non_consecutive" || style == "miracle" || style.starts_with("nc");
}

void PE_PuzzleGrid::AddLine(Line line, std::string_view lineType) {
  allLines.Edit(ToLower(Trim(lineType))).push_back(std::move(line));
}

const Cage* PE_PuzzleGrid::GetCageAtPosition(GridPosition pos) const {
  return FindCageAt(cages, pos);
}

// Digits held by open cells count too, and a cell listed twice counts twice.
int PE_PuzzleGrid::GetCageSum(const Cage& cage) const {
  int total = 0;
  for (GridPosition position : cage.GetPositions()) total += cells[position];
  return total;
}

std::vector<GridPosition> PE_PuzzleGrid::GetRestrictedPositions(GridPosition pos,
                                                                int noteNum) const {
  // A known kMaxDigit at `pos` overrides `noteNum`.
  const bool holdsQueen = IsKnown(pos) && cells[pos] == kMaxDigit;
  return Restrictions(*this).SeenInOrder(pos.Index(), holdsQueen ? kMaxDigit : noteNum);
}

Candidates PE_PuzzleGrid::GetDefaultNotes() const {
  const Restrictions restrictions(*this);
  Candidates notes;
  for (CellIndex cell = 0; cell < kCellCount; ++cell) {
    if (!IsKnown(cell)) notes.Set(cell, restrictions.AllowedByParity(cell));
  }
  // The complement is the known cells only once the loop above has opened the rest. A known 5
  // takes 5 from the open cells it sees but leaves 4 and 6, whatever the style.
  for (CellIndex known : ~notes.OpenCells()) {
    const DigitSet digit = DigitSet::Of(cells[known]);
    for (CellIndex seen : restrictions.Seen(known, cells[known]) & notes.OpenCells())
      notes.Remove(seen, digit);
  }
  return notes;
}

bool PE_PuzzleGrid::IsNotesValid(const Candidates& notes) {
  return std::ranges::none_of(notes.OpenCells(),
                              [&](CellIndex cell) { return notes[cell].IsEmpty(); });
}

bool PE_PuzzleGrid::IsValidGrid() const {
  const Restrictions restrictions(*this);
  for (CellIndex cell = 0; cell < kCellCount; ++cell) {
    const int digit = cells[cell];
    if (digit == 0) continue;
    if (!restrictions.AllowedByParity(cell).Contains(digit)) return false;
    // A cell that is not given asks with 0, for any digit. The cell is among those it sees, so
    // without Without it would clash with its own digit.
    for (CellIndex other : restrictions.Seen(cell, givens[cell] ? digit : 0).Without(cell)) {
      if (cells[other] == digit) return false;
    }
    for (CellIndex neighbor : restrictions.NonConsecutiveWith(cell)) {
      // One direction is enough while the relation is symmetric: 4 beside 5 is caught at the 4. An
      // empty neighbour holds 0 and never equals digit + 1.
      if (cells[neighbor] == digit + 1) return false;
    }
  }
  return true;
}

bool PE_PuzzleGrid::IsCompleteGrid() const {
  return std::ranges::count(cells, 0) == 0 && IsValidGrid();
}

int PE_PuzzleGrid::GetNumSolutions() const {
  // The counter requires known cells that agree. Digits in open cells are tested as well, so a
  // clash there also gives 0.
  return IsValidGrid() ? CountSolutionsUpToTwo(*this) : 0;
}

bool PE_PuzzleGrid::IsNumAtPositionValid(GridPosition pos) const {
  return std::ranges::none_of(kOrthogonalSteps, [&](GridPosition step) {
    const GridPosition neighbor = pos.AddPosition(step);
    // The board test must come first, because `cells` is indexed by the neighbour.
    return neighbor.IsOnStandardGrid() && std::abs(cells[neighbor] - cells[pos]) == 1;
  });
}

}  // namespace lanternfold
