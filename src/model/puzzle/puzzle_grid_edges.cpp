/*
 * Tells which marks join two cells. Ten of the methods only name their edge type and leave the
 * decision to edge_rules::HasEdge, which gets the whole grid. The Battenburg test is worked out
 * here instead, from the solution digits of the 2x2 block around the two cells.
 */
#include "model/puzzle/edge_rules.h"
#include "model/puzzle/puzzle_grid.h"

namespace lanternfold {

static std::optional<int> DigitAt(const PuzzleGrid& grid, GridPosition position) {
  const Cell* cell = grid.cells.Find(position);
  return cell ? std::optional(cell->value) : std::nullopt;
}

bool PuzzleGrid::HasKropkiBlackConnection(GridPosition pos1, GridPosition pos2) const {
  return edge_rules::HasEdge(*this, pos1, pos2, EdgeType::KropkiBlackDot);
}

bool PuzzleGrid::HasKropkiWhiteConnection(GridPosition pos1, GridPosition pos2) const {
  return edge_rules::HasEdge(*this, pos1, pos2, EdgeType::KropkiWhiteDot);
}

bool PuzzleGrid::HasXEdgeConnection(GridPosition pos1, GridPosition pos2) const {
  return edge_rules::HasEdge(*this, pos1, pos2, EdgeType::XEdge);
}

bool PuzzleGrid::HasVEdgeConnection(GridPosition pos1, GridPosition pos2) const {
  return edge_rules::HasEdge(*this, pos1, pos2, EdgeType::VEdge);
}

bool PuzzleGrid::HasParityKropkiBlackConnection(GridPosition pos1, GridPosition pos2) const {
  return edge_rules::HasEdge(*this, pos1, pos2, EdgeType::ParityKropkiBlackDiamond);
}

bool PuzzleGrid::HasParityKropkiWhiteConnection(GridPosition pos1, GridPosition pos2) const {
  return edge_rules::HasEdge(*this, pos1, pos2, EdgeType::ParityKropkiWhiteDiamond);
}

bool PuzzleGrid::HasRatioConnection(GridPosition pos1, GridPosition pos2) const {
  return edge_rules::HasEdge(*this, pos1, pos2, EdgeType::RatioDot);
}

bool PuzzleGrid::HasDifferenceConnection(GridPosition pos1, GridPosition pos2) const {
  return edge_rules::HasEdge(*this, pos1, pos2, EdgeType::DifferenceDot);
}

bool PuzzleGrid::HasSumDotConnection(GridPosition pos1, GridPosition pos2) const {
  return edge_rules::HasEdge(*this, pos1, pos2, EdgeType::SumDot);
}

bool PuzzleGrid::HasQuestionDotConnection(GridPosition pos1, GridPosition pos2) const {
  return edge_rules::HasEdge(*this, pos1, pos2, EdgeType::QuestionEdge);
}

bool PuzzleGrid::HasBattenburgConnection(GridPosition pos1, GridPosition pos2) const {
  // Any pair that is not diagonally adjacent ends here, so the two cells below always complete a
  // 2x2 block.
  if (pos1.RowsTo(pos2) != 1 || pos1.ColumnsTo(pos2) != 1) return false;
  const Cell* first = cells.Find(pos1);
  const Cell* second = cells.Find(pos2);
  // Each remaining corner takes its row from one cell and its column from the other: (2, 3) and
  // (3, 4) are completed by (2, 4) and (3, 3). A corner off the board is null, and the answer is
  // then false.
  const Cell* besideFirst = cells.Find({pos1.row, pos2.column});
  const Cell* besideSecond = cells.Find({pos2.row, pos1.column});
  if (!first || !second || !besideFirst || !besideSecond) return false;
  const auto alike = [](const Cell* a, const Cell* b) { return (a->value + b->value) % 2 == 0; };
  // With 3 and 5 on one diagonal and 8 and 6 on the other, the sums 8 and 14 are even and 3 + 8 is
  // odd, so the block counts. Without the last test four odd digits would pass too.
  return alike(first, second) && alike(besideFirst, besideSecond) && !alike(first, besideFirst);
}

}  // namespace lanternfold
