/*
 * Searches for a digit whose candidates in one or two boxes cover exactly as many lines. The boxes
 * then use up those lines, one digit each, so the digit can go from the rest of them. Losers makes
 * that judgement both for the search and for TargetsOf, which works the cells out again from the
 * board it is given.
 */
#include "solving/patterns/box_lines.h"

namespace lanternfold::solving {
namespace {

CellSet CellsOfUnits(UnitKind kind, const NumberList& numbers) {
  CellSet cells;
  for (int number : numbers) cells |= GetUnitPositions({kind, number});
  return cells;
}

// One line is enough to test, as boxes side by side share all three. For rows, box 1 pairs with 2
// and 3; for columns, with 4 and 7.
bool ShareLines(int firstBox, int secondBox, UnitKind lineKind) {
  const CellIndex corner = GetBoxPositions(firstBox).First();
  return GetPositionsInSameUnit(lineKind, corner).Intersects(GetBoxPositions(secondBox));
}

// The cells that lose `digit` when it is confined to `lineCells` within `boxCells`.
CellSet Losers(const Board& board, int digit, CellSet boxCells, CellSet lineCells) {
  const CellSet places = board.Places(digit);
  // A box that already holds the digit needs no line for it, which would upset the count of boxes
  // against lines.
  if ((board.CellsWith(digit) & boxCells) || !(places & boxCells).IsSubsetOf(lineCells)) return {};
  return (places & lineCells) - boxCells;
}

std::optional<BoxLines> FindInBoxes(const Board& board, UnitKind lineKind,
                                    const NumberList& boxes) {
  const CellSet boxCells = CellsOfUnits(UnitKind::Box, boxes);
  // A digit that is missing from the first box is placed there, and makes no pattern.
  for (int digit : board.DigitsAsMet(GetBoxPositions(boxes[0]))) {
    NumberList lines;
    for (int box : boxes) {
      const CellSet places = board.Places(digit) & GetBoxPositions(box);
      for (int line : UnitNumbersOf(places, lineKind)) lines.AddOnce(line);
    }
    // Two boxes with a 4 only in rows 1 and 3 give two lines, and the third box beside them loses
    // its 4s there. If it has none in those rows, the search goes on.
    if (lines.Count() == boxes.Count() &&
        Losers(board, digit, boxCells, CellsOfUnits(lineKind, lines))) {
      return BoxLines{lineKind, digit, boxes, lines};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<BoxLines> FindCandidateLine(const Board& board, UnitKind lineKind) {
  for (int box = 1; box <= kGridSize; ++box) {
    if (const auto found = FindInBoxes(board, lineKind, {box})) return found;
  }
  return std::nullopt;
}

std::optional<BoxLines> FindMultipleLines(const Board& board, UnitKind lineKind) {
  for (int first = 1; first <= kGridSize; ++first) {
    for (int second = first + 1; second <= kGridSize; ++second) {
      if (!ShareLines(first, second, lineKind)) continue;
      if (const auto found = FindInBoxes(board, lineKind, {first, second})) return found;
    }
  }
  return std::nullopt;
}

CellList TargetsOf(const Board& board, const BoxLines& pattern) {
  const CellSet losers = Losers(board, pattern.digit, CellsOfUnits(UnitKind::Box, pattern.boxes),
                                CellsOfUnits(pattern.lineKind, pattern.lines));
  CellList targets;
  for (int line : pattern.lines)
    targets.AddAll(losers & GetUnitPositions({pattern.lineKind, line}));
  return targets;
}

}  // namespace lanternfold::solving
