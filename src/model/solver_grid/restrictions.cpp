/*
 * Works out which cells and digits a placed digit rules out under a grid's style, cages and parity
 * marks. The constructor turns the style text into flags and the cages into one set per cell; the
 * queries then only read these, together with a table of moves that all instances share. Seen and
 * SeenInOrder both go through ForEachMove, so a chess rule added there reaches both, whereas
 * DistinctGroups builds its own list.
 */
#include "model/solver_grid/restrictions.h"

#include "model/puzzle/style_table.h"
#include "support/text.h"

namespace lanternfold {
namespace {

struct Moves {
  CellSet box;
  CellSet rowAndColumn;
  CellSet knight;
  CellSet king;
  CellSet diagonals;
  CellSet neighbors;
};

const Moves& MovesFrom(CellIndex cell) {
  // Filled by the first call and only indexed after that, since comparing every cell with every
  // other is too much work to repeat for each lookup.
  static const CellArray<Moves> kMoves = [] {
    CellArray<Moves> table;
    for (GridPosition from : kAllPositions) {
      Moves& moves = table[from];
      for (GridPosition to : kAllPositions) {
        // A cell shares a box with itself, so its own set contains it, and so does the result of
        // Seen.
        if (from.GetBoxNumber() == to.GetBoxNumber()) moves.box.Add(to);
        if (from.IsAligned(to)) moves.rowAndColumn.Add(to);
        if (from.IsKnightMove(to)) moves.knight.Add(to);
        if (from.IsKingMove(to)) moves.king.Add(to);
        if (from.IsDiagonalMove(to)) moves.diagonals.Add(to);
        if (from.IsNeighbor(to)) moves.neighbors.Add(to);
      }
    }
    return table;
  }();
  return kMoves[cell];
}

}  // namespace

// Chess moves go by the bare style text and ignore the variants; stored grades rely on that.
Restrictions::Restrictions(const PE_PuzzleGrid& grid)
    : knight_(grid.style == "miracle" || ContainsText(grid.style, "knight")),
      king_(grid.style == "miracle" || ContainsText(grid.style, "king")),
      queen_(grid.style == "queen_chess"),
      nonConsecutive_(StyleCarries("non_consecutive", grid.style)),
      even_(CellSet::From(grid.evenCells)),
      odd_(CellSet::From(grid.oddCells)) {
  // Without the killer constraint the cages are dropped here, so none of the queries takes them
  // into account.
  if (!grid.cages.empty() && grid.HasStyleConstraint("killer")) killerCages_ = grid.cages;
  for (const Cage& cage : killerCages_) {
    const CellSet cells = CellSet::From(cage.GetPositions());
    // A cell in two cages gathers both: with cages AB and BC, B gets A, B and C, while A gets just
    // A and B.
    for (CellIndex cell : cells) cageMates_[cell] |= cells;
  }
}

template <class Visit>
void Restrictions::ForEachMove(CellIndex cell, int digit, Visit visit) const {
  const Moves& moves = MovesFrom(cell);
  visit(moves.box);
  visit(moves.rowAndColumn);
  if (knight_) visit(moves.knight);
  if (king_) visit(moves.king);
  // This is the one rule that depends on the digit, and the reason why the queries ask for it.
  if (queen_ && digit == kMaxDigit) visit(moves.diagonals);
}

CellSet Restrictions::Seen(CellIndex cell, int digit) const {
  CellSet seen = cageMates_[cell];
  ForEachMove(cell, digit, [&](CellSet cells) { seen |= cells; });
  return seen;
}

std::vector<GridPosition> Restrictions::SeenInOrder(CellIndex cell, int digit) const {
  std::vector<GridPosition> positions;
  // Seen joins the same groups, so its count is exactly the number of positions listed below.
  positions.reserve(Seen(cell, digit).Count());
  CellSet listed;
  const auto add = [&](CellSet cells) {
    // A cell is listed with the first group that reaches it: one in both the box and the row comes
    // with the box and is skipped later.
    for (CellIndex added : cells - listed) positions.push_back(GridPosition::FromIndex(added));
    listed |= cells;
  };
  ForEachMove(cell, digit, add);
  for (const Cage& cage : killerCages_) {
    if (!cage.Contains(GridPosition::FromIndex(cell))) continue;
    // Added one at a time to keep the cage's own order; a whole set would come out in the set's
    // order.
    for (GridPosition position : cage.GetPositions()) add(CellSet::Of(position));
  }
  return positions;
}

CellSet Restrictions::NonConsecutiveWith(CellIndex cell) const {
  return nonConsecutive_ ? MovesFrom(cell).neighbors : CellSet();
}

DigitSet Restrictions::AllowedByParity(CellIndex cell) const {
  // A cell with both marks ends up with no digit at all.
  DigitSet allowed = DigitSet::All();
  if (even_.Contains(cell)) allowed &= DigitSet::Even();
  if (odd_.Contains(cell)) allowed &= DigitSet::Odd();
  return allowed;
}

std::vector<CellSet> Restrictions::DistinctGroups() const {
  // Rows come first, then columns, then boxes, each numbered from 1. With a grid size of 9, column
  // 4 is at 9 + 4 - 1 = 12. Cages follow after these.
  std::vector<CellSet> groups(3 * kGridSize);
  for (GridPosition position : kAllPositions) {
    groups[position.row - 1].Add(position);
    groups[kGridSize + position.column - 1].Add(position);
    groups[2 * kGridSize + position.GetBoxNumber() - 1].Add(position);
  }
  for (const Cage& cage : killerCages_) groups.push_back(CellSet::From(cage.GetPositions()));
  return groups;
}

}  // namespace lanternfold
