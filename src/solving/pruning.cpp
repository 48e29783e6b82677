/*
 * Narrows notes by what each variant rule directly allows. Every function walks over the cells of
 * its rule, works out a digit set from the board and applies it with Keep or Remove. The arrow and
 * renban walks read notes that they may have cut a moment earlier, so the order of their steps
 * affects what is left.
 */
#include "solving/pruning.h"

#include "solving/patterns/cages.h"
#include "solving/sums.h"

namespace lanternfold::solving {
namespace {

// What a marked edge leaves to an open cell. A 5 is its own X partner, but neighbours differ.
DigitSet AllowedAcross(const Board& board, Mark mark, CellIndex neighbor) {
  if (!board.IsOpen(neighbor)) return PartnersOf(mark, board.Digit(neighbor));
  // The neighbour's notes are not read, only the mark: a V leaves 1 to 4 whatever the neighbour
  // still holds.
  const DigitSet withPartner = PartnersOf(mark, DigitSet::All());
  return mark == Mark::X ? withPartner - DigitSet::Of(5) : withPartner;
}

enum class MissingMarks { ProveNothing, AreClues };

void PruneEdges(Board& board, MarkPair marks, MissingMarks missingMarks) {
  for (CellIndex cell : board.OpenCells()) {
    for (CellIndex neighbor : NeighborsOf(cell)) {
      const Edge edge = board.Rules().EdgeBetween(cell, neighbor);
      if (const auto mark = edge.MarkAmong(marks)) {
        board.Keep(cell, AllowedAcross(board, *mark, neighbor));
      } else if (!board.IsOpen(neighbor) && missingMarks == MissingMarks::AreClues) {
        for (Mark missing : marks) {
          // Beside a known 3, a bare edge removes 2 for the missing V and 7 for the missing X.
          // With a white dot on the edge the 2 stays, since a 2-3 pair carries only one of its two
          // marks.
          board.Remove(cell, edge.RuledOutWithout(missing, board.Digit(neighbor)));
        }
      }
    }
  }
}

void PruneShaft(Board& board, const ArrowRule& arrow) {
  // These bounds hold for the whole loop: an arrow that names a cell twice is never tabled, so
  // cutting the shaft cannot touch the bulb.
  const int bulbMin = GetMinimumSum(board, {arrow.bulb});
  const int bulbMax = GetMaximumSum(board, {arrow.bulb});
  for (int i = 0; i < arrow.shaft.Count(); ++i) {
    if (!board.IsOpen(arrow.shaft[i])) continue;
    const CellList others = arrow.shaft.WithoutIndex(i);
    // A cell takes what the bulb leaves after the other shaft cells. With a bulb of 7 to 9 and
    // others adding up to 2 to 5, it keeps 7 - 5 = 2 to 9 - 2 = 7.
    board.Keep(arrow.shaft[i], DigitSet::Between(bulbMin - GetMaximumSum(board, others),
                                                 bulbMax - GetMinimumSum(board, others)));
  }
}

// The digits that one cell of a renban group leaves to the others. An open cell allows one digit
// more on each side than it need; grades depend on that.
DigitSet RenbanReach(const Board& board, CellIndex cell, int groupSize) {
  // A known 4 in a group of three leaves 2 to 6 without the 4. An open cell with notes 4 to 6
  // leaves 1 to 9, where 2 to 8 would do.
  if (const int digit = board.Digit(cell)) {
    return DigitSet::Between(digit - groupSize + 1, digit + groupSize - 1) - DigitSet::Of(digit);
  }
  const DigitSet notes = board.Notes(cell);
  // A cell without notes has no lowest or highest digit to reckon from, so it limits nothing.
  if (!notes) return DigitSet::All();
  return DigitSet::Between(notes.Lowest() - groupSize, notes.Highest() + groupSize);
}

}  // namespace

void RemoveImpossibleNotesNonConsecutive(Board& board) {
  for (CellIndex cell : board.KnownCells()) {
    board.Remove(NeighborSetOf(cell), PartnersOf(Mark::White, board.Digit(cell)));
  }
}

void RemoveImpossibleNotesKiller(Board& board) {
  for (const CageRule& cage : board.Rules().Cages()) {
    if (cage.sumShown && (cage.cellSet & board.OpenCells())) {
      // Combinations are filtered by placed digits, not by notes: a two-cell cage of 10 with a 3
      // placed keeps 3 and 7.
      board.Keep(cage.cellSet, CombinationsWithPlacedDigits(board, cage).GetPossibleNumbers());
    }
  }
}

void RemoveImpossibleNotesKropki(Board& board) {
  PruneEdges(board, kDots,
             board.Style().allDotsShown ? MissingMarks::AreClues : MissingMarks::ProveNothing);
}

void RemoveImpossibleNotesXV(Board& board) {
  PruneEdges(board, kXV,
             board.Style().allXVShown ? MissingMarks::AreClues : MissingMarks::ProveNothing);
}

void RemoveImpossibleNotesArrow(Board& board) {
  for (const ArrowRule& arrow : board.Rules().Arrows()) {
    board.Keep(arrow.bulb, DigitSet::Between(GetMinimumSum(board, arrow.shaft),
                                             GetMaximumSum(board, arrow.shaft)));
  }
  // Shafts wait until all bulbs are cut, so each shaft is measured against bulbs that every arrow
  // has already narrowed.
  for (const ArrowRule& arrow : board.Rules().Arrows()) PruneShaft(board, arrow);
}

void RemoveImpossibleNotesRenban(Board& board) {
  RemoveImpossibleNotesRenban(board, RenbanJoin::Connected);
}

void RemoveImpossibleNotesRenban(Board& board, RenbanJoin join) {
  for (const CellList& group : board.Rules().RenbanGroups(join)) {
    const CellSet cells = CellSet::From(group);
    for (CellIndex cell : group) {
      board.Keep(cells.Without(cell), RenbanReach(board, cell, group.Count()));
    }
  }
}

}  // namespace lanternfold::solving
