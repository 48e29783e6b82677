/*
 * Finds three cells with two candidates each that force a digit into one of two wings, and names
 * the cells that lose it. A found pattern is kept as its three cells only; the digit, the targets
 * and the sentence are derived from the board's current notes each time. An empty digit is the
 * sign that the pattern does not hold.
 */
#include "solving/patterns/y_wing.h"

#include "solving/sentences.h"

namespace lanternfold::solving {
namespace {

CellSet Losers(const Board& board, YWingCells wing) {
  const CellSet wings = CellSet::Of(wing.firstWing) | CellSet::Of(wing.secondWing);
  return (board.PlacesOfAny(DigitOf(board, wing)) & board.Rules().SeenByAll(wings)) - wings;
}

}  // namespace

std::optional<YWingCells> FindYWing(const Board& board) {
  CellSet pairCells;
  for (CellIndex cell : board.OpenCells()) {
    if (board.Notes(cell).Count() == 2) pairCells.Add(cell);
  }
  for (CellIndex pivot : pairCells) {
    // This keeps only cells that the pivot sees. DigitOf compares notes and does not test sight,
    // so the condition rests on this line.
    const CellList wings = board.Rules().InSightOrder(pivot, pairCells.Without(pivot));
    // The pattern is symmetric in its wings, so each pair is tried in one order only.
    for (int first = 0; first < wings.Count(); ++first) {
      for (int second = first + 1; second < wings.Count(); ++second) {
        const YWingCells wing{pivot, wings[first], wings[second]};
        if (DigitOf(board, wing) && Losers(board, wing)) return wing;
      }
    }
  }
  return std::nullopt;
}

DigitSet DigitOf(const Board& board, YWingCells wing) {
  const DigitSet pivot = board.Notes(wing.pivot);
  const DigitSet first = board.Notes(wing.firstWing);
  const DigitSet second = board.Notes(wing.secondWing);
  const DigitSet shared = first & second;
  // Pivot {1, 2} with wings {1, 7} and {2, 7} shares {7} and leaves {1, 2}, so it holds. Two equal
  // wings share two digits and fail. The pivot's size needs no test: two pairs sharing one digit
  // leave exactly two.
  const bool holds = (first | second) - shared == pivot && shared.Count() == 1 &&
                     first.Count() == 2 && second.Count() == 2;
  return holds ? shared : DigitSet();
}

CellList TargetsOf(const Board& board, YWingCells wing) {
  // The first wing sees every loser, so ordering by its sight drops none.
  return board.Rules().InSightOrder(wing.firstWing, Losers(board, wing));
}

std::string Explain(const Board& board, YWingCells wing) {
  const DigitSet digit = DigitOf(board, wing);
  return Sentence("Y-Wing: ", GetPositionsString(wing.pivot), " sees both ",
                  CellList{wing.firstWing, wing.secondWing}, " forcing ", digit,
                  " at one of those cells which removes ", digit, " as a possibilty from ",
                  TargetsOf(board, wing), ".");
}

}  // namespace lanternfold::solving
