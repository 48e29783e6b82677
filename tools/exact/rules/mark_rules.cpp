// Rules about marks in cells and on corners.

#include <algorithm>

#include "exact/rules/rule.h"
#include "support/lists.h"

namespace lanternfold::exact {
namespace {

// Turns marks inside cells and circles on corners into conditions on digits. Cell marks either
// limit a digit to a mask or compare it with its neighbours through AddHeights. Corner circles go
// through AddCorners, which hands the circle's digits to the condition of each type. MarkRules
// hands out the table of these rules, two of which are recognised by their overlays rather than by
// a style key.
constexpr Mask kEvenDigits = Bit(2) | Bit(4) | Bit(6) | Bit(8);

bool HasOverlay(const PuzzleGrid& grid, std::string_view one, std::string_view other) {
  return !grid.GetCellOverlays(one).empty() || !grid.GetCellOverlays(other).empty();
}

void EvenAndOdd(ProblemBuilder& board) {
  for (int cell : board.CellsAt(board.Grid().GetCellOverlays("even"))) {
    board.Add(board.Mark("square", {cell}), {StaysWithin, {kEvenDigits}});
  }
  for (int cell : board.CellsAt(board.Grid().GetCellOverlays("odd"))) {
    // The complement also sets bits other than those of odd digits, but only the bit of the digit
    // placed is ever tested.
    board.Add(board.Mark("circle", {cell}), {StaysWithin, {~kEvenDigits}});
  }
}

// Every cell shows whether its digit is low, middle or high.
void Trio(ProblemBuilder& board) {
  for (int cell = 0; cell < board.Size() * board.Size(); ++cell) {
    // Shifts the mask of 1 to 3 to the solution's group: for a 5, 4 / 3 * 3 = 3 moves it to 4, 5
    // and 6.
    const int trio = DigitsUpTo(3) << (board.SolutionAt(cell) - 1) / 3 * 3;
    board.Add(board.Mark("cell's color", {cell}), {StaysWithin, {trio}});
  }
}

// The values serve as signs that turn one comparison into either direction.
enum Height { Lower = -1, Higher = 1 };

// Each cell of the overlay is higher or lower than its neighbours, except those in `exempt`.
void AddHeights(ProblemBuilder& board, std::string_view overlay, Height height,
                const std::vector<GridPosition>& exempt = {}) {
  // The marked cell must come first, since its digit stays in the state for every neighbour to be
  // compared with. Equal digits give 0 and fail in both directions.
  const auto towers = +[](Walk walk) {
    if (walk.index == 0) return Next(walk.digit);
    return If((walk.state - walk.digit) * walk.numbers[0] > 0, walk.state);
  };
  for (GridPosition position : board.Grid().GetCellOverlays(overlay)) {
    Cells cells = {board.CellAt(position)};
    // Named before the neighbours join, so that the name refers to the marked cell alone.
    const Clue mark = board.Mark(std::string(overlay) + " cell", cells);
    for (GridPosition neighbor : position.GetNeighbors(false)) {
      if (!board.Contains(neighbor) || ListContains(exempt, neighbor)) continue;
      cells.push_back(board.CellAt(neighbor));
    }
    board.Add({mark.name, cells}, {towers, {height}});
  }
}

void MinAndMax(ProblemBuilder& board) {
  AddHeights(board, "min", Lower);
  AddHeights(board, "max", Higher);
}

void Fortress(ProblemBuilder& board) {
  // Fortress cells are exempt from each other: two that touch could not both be the higher one.
  AddHeights(board, "fortress", Higher, board.Grid().GetCellOverlays("fortress"));
}

void Moat(ProblemBuilder& board) {
  AddHeights(board, "moat", Lower, board.Grid().GetCellOverlays("moat"));
}

// The condition is told the mask of the digits in the circle.
void AddCorners(ProblemBuilder& board, std::string_view type, Condition condition) {
  for (const auto& [topLeft, corner] : board.Grid().cornerData) {
    if (corner.cornerType != type) continue;
    // `condition` is this function's own copy, so its numbers can be replaced for each circle.
    condition.numbers = {DigitsIn(corner.cornerInfo)};
    const Cells block = board.CellsAt(corner.GetPositions());
    // The two opposite corners of the block serve only to name the circle; the condition covers
    // the whole block.
    board.Add({board.Span("circle", {block.front(), block.back()}).name, block}, condition);
  }
}

void Quadruple(ProblemBuilder& board) { AddCorners(board, "quadruple", Includes); }

void QuadrupleMax(ProblemBuilder& board) {
  AddCorners(
      board, "quadruple_max", +[](Tuple digits, Numbers shown) {
        // `shown` holds a mask, not a digit, so the largest digit is turned into its bit before
        // comparing.
        return Bit(*std::max_element(digits.begin(), digits.end())) == shown[0];
      });
}

void Exclusion(ProblemBuilder& board) {
  AddCorners(
      board, "exclusion", +[](Walk walk) { return If(!Has(walk.numbers[0], walk.digit)); });
}

// The rules with a third entry hold when either of their overlays has a cell; the others depend on
// the style carrying their key.
constexpr Rule kRules[] = {
    {"even_odd", EvenAndOdd,
     [](const PuzzleGrid& grid) { return HasOverlay(grid, "even", "odd"); }},
    {"min_max", MinAndMax, [](const PuzzleGrid& grid) { return HasOverlay(grid, "min", "max"); }},
    {"trio", Trio},
    {"fortress", Fortress},
    {"moat", Moat},
    {"quadruple", Quadruple},
    {"quadruple_max", QuadrupleMax},
    {"exclusion", Exclusion},
};

}  // namespace

std::span<const Rule> MarkRules() { return kRules; }

}  // namespace lanternfold::exact
