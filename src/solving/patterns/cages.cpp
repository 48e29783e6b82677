/*
 * Filters the digit combinations of one cage by what its cells still hold, then draws eliminations
 * from those that survive. The placed digits cut the list first, the candidates cut it further,
 * and digits common to the whole remainder can leave outside cells that see all open cage cells. A
 * separate check looks the other way, from a digit's places in a unit to the one cage around them.
 */
#include "solving/patterns/cages.h"

namespace lanternfold::solving {

Combinations CombinationsWithPlacedDigits(const Board& board, const CageRule& cage) {
  return GetPossibleKillerCombinations(cage.sum, cage.cells.Count())
      .WithAllOf(board.DigitsIn(cage.cellSet));
}

CageNarrowing NarrowCage(const Board& board, const CageRule& cage) {
  const DigitSet present = board.DigitsIn(cage.cellSet) | board.NotesIn(cage.cellSet);
  CageNarrowing narrowing;
  for (DigitSet combination : CombinationsWithPlacedDigits(board, cage)) {
    // With 1, 3, 4 and 6 present, the combination {1, 2, 6} has lost {2}: it drops out and 2 joins
    // `missing`.
    if (const DigitSet lost = combination - present) {
      narrowing.missing |= DigitSet::Of(lost.Lowest());
    } else {
      narrowing.remaining.Add(combination);
    }
  }
  return narrowing;
}

CageOverlap FindCageOverlap(const Board& board, const CageRule& cage) {
  const CellSet open = cage.cellSet & board.OpenCells();
  // SeenByAll returns the whole board for an empty set, and the `[0]` below needs an open cell.
  if (!open) return {};
  const DigitSet needed =
      NarrowCage(board, cage).remaining.GetOverlappingNumbers() - board.DigitsIn(cage.cellSet);
  const CellSet losers = (board.PlacesOfAny(needed) & board.Rules().SeenByAll(open)) - cage.cellSet;
  if (!losers) return {};
  return {needed & board.NotesIn(losers),
          board.Rules().InSightOrder(Among(cage.cells, open)[0], losers)};
}

const CageRule* CageConfining(const Board& board, int digit, Unit unit) {
  const CellSet places = board.Places(digit, unit);
  if (places.Count() < 2) return nullptr;
  const CageRule* cage = board.Rules().CageAt(places.First());
  if (cage == nullptr || !cage->sumShown) return nullptr;
  for (CellIndex cell : places) {
    if (board.Rules().CageAt(cell) != cage) return nullptr;
  }
  return cage;
}

}  // namespace lanternfold::solving
