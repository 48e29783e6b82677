/*
 * Answers questions about a puzzle's styles, extent, shared constraints, cage values and visible
 * digits. The methods are const and work straight from the grid's maps and lists, so they rely on
 * the reader having filled these, the region index included. The style test steers several of the
 * others: it decides which groups restrict a digit, whether cage ranges count and what the highest
 * digit is.
 */
#include "model/puzzle/puzzle_grid.h"

#include <algorithm>
#include <limits>

#include "model/puzzle/digit_set.h"
#include "model/puzzle/style_table.h"
#include "support/debug_log.h"
#include "support/lists.h"
#include "support/text.h"

namespace lanternfold {
namespace {

// Beyond every position, so that the first cell or clue replaces it.
constexpr int kFarAway = 10000;

// Folds rows and columns separately, so the result need not be a position that holds anything:
// with `min`, clues at (0, 3) and (4, 0) give (0, 0). With neither cells nor clues, the starting
// corner comes back unchanged.
template <class Choose>
GridPosition FindCorner(const PuzzleGrid& grid, GridPosition corner, Choose choose) {
  const auto include = [&](GridPosition position) {
    corner = {choose(corner.row, position.row), choose(corner.column, position.column)};
  };
  for (const auto& [position, cell] : grid.cells) include(position);
  for (const auto& [position, clue] : grid.clues) include(position);
  return corner;
}

// Repeated digits are kept, and callers rely on the order: 7, 2, 5 becomes 2, 5, 7, with the
// smallest in front and the largest at the back.
std::vector<int> SortedDigits(const PuzzleGrid& grid, const Cage& cage) {
  std::vector<int> digits;
  for (GridPosition position : cage.GetPositions()) digits.push_back(grid.cells.at(position).value);
  std::ranges::sort(digits);
  return digits;
}

// Empty unless the style is "cage_range" and the position lies in a cage.
std::vector<int> RangeCageDigits(const PuzzleGrid& grid, GridPosition position) {
  const Cage* cage = grid.GetCageAtPosition(position);
  return cage && grid.HasStyleConstraint("cage_range") ? SortedDigits(grid, *cage)
                                                       : std::vector<int>();
}

}  // namespace

bool PuzzleGrid::HasStyleConstraint(std::string_view constraintStyle,
                                    std::string_view puzzleStyle) {
  return StyleCarries(constraintStyle, puzzleStyle);
}

bool PuzzleGrid::HasStyleConstraint(std::string_view style) const {
  if (style == "fog") return !startingFog.empty();
  for (const std::string& variant : variants) {
    if (VariantNames(style, variant) || StyleCarries(style, variant)) return true;
  }
  return style == info.style || StyleCarries(style, info.style);
}

bool PuzzleGrid::HasTag(std::string_view tag) const { return ListContains(tags, Trim(tag)); }

bool PuzzleGrid::HasCustomString(std::string_view text) const {
  return ListContains(customStrings, text);
}

std::vector<std::string> PuzzleGrid::GetVariants() const {
  std::vector<std::string> all = variants;
  // The style goes last, and is not added again when a variant already names it.
  AddUnique(all, info.style);
  return all;
}

int PuzzleGrid::GetGridSize() const {
  int size = 0;
  // Rows and columns count from 1, so the largest one is the size. Clues are left out, as they may
  // lie outside the board. A grid without cells has size 0.
  for (const auto& [position, cell] : cells) size = std::max({size, position.row, position.column});
  return size;
}

int PuzzleGrid::GetHighestDigit() const {
  return HasStyleConstraint("mean_mini") ? kMaxDigit : GetGridSize();
}

GridPosition PuzzleGrid::GetTopLeftPosition() const {
  return FindCorner(*this, {kFarAway, kFarAway}, std::ranges::min);
}

GridPosition PuzzleGrid::GetBottomRightPosition() const {
  return FindCorner(*this, {-kFarAway, -kFarAway}, std::ranges::max);
}

std::vector<int> PuzzleGrid::GetPossibleValues() const { return DigitSet::All().ToVector(); }

std::vector<GridPosition> PuzzleGrid::GetRestrictedPositions(
    const Cell& c, int value, const std::vector<GridPosition>& fogCells) const {
  const GridPosition own = c.position;
  std::vector<GridPosition> seen;
  const auto addAll = [&](const std::vector<GridPosition>& positions) {
    for (GridPosition position : positions) AddUnique(seen, position);
  };
  // The relation is a pointer to a GridPosition method, so one loop over the board serves every
  // kind of move below.
  const auto addCellsThat = [&](bool (GridPosition::*relation)(GridPosition) const) {
    for (const auto& [position, cell] : cells) {
      if ((own.*relation)(position)) AddUnique(seen, position);
    }
  };
  const auto addUnlessFogged = [&](const std::vector<GridPosition>& group) {
    // The search returns the end only when no cell of the group is fogged, so a single fogged cell
    // withholds the whole group, its visible cells included.
    if (ListContains(group, own) && std::ranges::find_first_of(group, fogCells) == group.end())
      addAll(group);
  };

  // A cell in no region has no entry here. The entries are indices, so `cellContainers` must keep
  // its order once the index is built.
  if (const auto* regions = inverseCellContainersMap.Find(own)) {
    for (size_t region : *regions) addAll(cellContainers[region].GetPositions());
  }
  addCellsThat(&GridPosition::IsAligned);
  if (HasStyleConstraint("knight")) addCellsThat(&GridPosition::IsKnightMove);
  if (HasStyleConstraint("king")) addCellsThat(&GridPosition::IsKingMove);
  // Only the main style is compared here; a variant of this name does not add the diagonals.
  if (value == kMaxDigit && info.style == "queen_chess")
    addCellsThat(&GridPosition::IsDiagonalMove);
  // Digits rise strictly along a plain thermometer and so cannot repeat, while a slow one allows
  // equal neighbours.
  if (HasStyleConstraint("thermo") && !HasStyleConstraint("slow_thermo")) {
    for (const Line& line : GetLines(kThermoFamily)) addUnlessFogged(line.GetPositions());
  }
  if (HasStyleConstraint("killer")) {
    for (const Cage& cage : cages) addUnlessFogged(cage.GetPositions());
  }
  return seen;
}

const Cage* PuzzleGrid::GetCageAtPosition(GridPosition pos) const { return FindCageAt(cages, pos); }

int PuzzleGrid::GetCageValue(const Cage& cage) const {
  int sum = 0;
  for (GridPosition position : cage.GetPositions()) sum += cells.at(position).value;
  return sum;
}

std::int64_t PuzzleGrid::GetCageZoneValue(const Cage& cage) const {
  // A 64-bit integer holds any number of 18 decimal digits, so a cage of 19 cells or more gets -1
  // instead of overflowing.
  if (cage.GetNumCells() > std::numeric_limits<std::int64_t>::digits10) return -1;
  std::int64_t number = 0;
  // Digits 3, 1, 2 are sorted first and then build up as 1, 12, 123.
  for (int digit : SortedDigits(*this, cage)) number = number * 10 + digit;
  return number;
}

int PuzzleGrid::GetCageRoundOffValue(const Cage& cage) const {
  if (cage.GetNumCells() != 2) return -1;
  GridPosition tens = cage.GetPositions().front();
  GridPosition units = cage.GetPositions().back();
  // The tens digit is the upper or left cell, whichever order the cage lists them in. Listed as
  // (2, 4), (2, 3), the two are swapped; with 4 at (2, 3) and 7 at (2, 4) the number is 47, which
  // gives 40 + 10 = 50.
  if (units.row < tens.row || units.column < tens.column) std::swap(tens, units);
  DebugLog("round off: ", tens, ", ", units);
  return cells.at(tens).value * 10 + (cells.at(units).value < 5 ? 0 : 10);
}

bool PuzzleGrid::IsCageRangePlusCell(GridPosition pos) const {
  const std::vector<int> digits = RangeCageDigits(*this, pos);
  // Each cell that holds the largest digit qualifies, so a cage with repeats can have several. The
  // test for empty comes first, so a position outside the cages never reaches `at`.
  return !digits.empty() && cells.at(pos).value == digits.back();
}

bool PuzzleGrid::IsCageRangeLessThanCell(GridPosition pos) const {
  const std::vector<int> digits = RangeCageDigits(*this, pos);
  return !digits.empty() && cells.at(pos).value == digits.front();
}

int PuzzleGrid::GetNumLines() const {
  size_t count = 0;
  for (const auto& [family, lines] : allLines) count += lines.size();
  return static_cast<int>(count);
}

const std::vector<GridPosition>& PuzzleGrid::GetCellOverlays(std::string_view overlayType) const {
  // The method returns a reference, so the empty result has to outlive the call.
  static const std::vector<GridPosition> kNoCells;
  const std::vector<GridPosition>* positions = cellOverlays.Find(overlayType);
  return positions ? *positions : kNoCells;
}

std::string PuzzleGrid::GetStringAtPosition(GridPosition pos) const {
  // A clue takes precedence over a digit at the same position. The digit of a cell that is not
  // given stays hidden, since it is part of the solution.
  if (const PuzzleClue* clue = clues.Find(pos)) return clue->value;
  const Cell* cell = cells.Find(pos);
  return cell && cell->isGiven ? std::to_string(cell->value) : "";
}

int PuzzleGrid::GetCloneIndexAtPosition(GridPosition pos) const {
  for (const auto& [index, regions] : clones) {
    for (const Clone& region : regions) {
      if (region.Contains(pos)) return index;
    }
  }
  return 0;
}

bool PuzzleGrid::IsStartingFog(GridPosition pos) const { return ListContains(startingFog, pos); }

}  // namespace lanternfold
