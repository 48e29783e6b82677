/*
 * Answers which edge marks join two cells by running the edge rules on this grid's digits. The
 * pair tests differ only in the edge type they pass, and NeighborsAcross applies the same rule to
 * a cell's neighbours to list its dots.
 */
#include "model/puzzle/edge_rules.h"
#include "model/solver_grid/pe_puzzle_grid.h"

namespace lanternfold {

// Off the board there is no digit, while an empty cell gives 0, so a caller can tell the two
// apart.
static std::optional<int> DigitAt(const PE_PuzzleGrid& grid, GridPosition position) {
  return position.IsOnStandardGrid() ? std::optional(grid.cells[position]) : std::nullopt;
}

namespace {

std::vector<GridPosition> NeighborsAcross(const PE_PuzzleGrid& grid, GridPosition position,
                                          EdgeType type) {
  std::vector<GridPosition> neighbors = position.GetNeighbors(false);
  // erase_if keeps the survivors in the order of GetNeighbors, and the connection lists promise
  // their callers a fixed order.
  std::erase_if(neighbors, [&](GridPosition neighbor) {
    return !edge_rules::HasEdge(grid, position, neighbor, type);
  });
  return neighbors;
}

}  // namespace

bool PE_PuzzleGrid::HasKropkiBlackConnection(GridPosition pos1, GridPosition pos2) const {
  return edge_rules::HasEdge(*this, pos1, pos2, EdgeType::KropkiBlackDot);
}

bool PE_PuzzleGrid::HasKropkiWhiteConnection(GridPosition pos1, GridPosition pos2) const {
  return edge_rules::HasEdge(*this, pos1, pos2, EdgeType::KropkiWhiteDot);
}

bool PE_PuzzleGrid::HasXEdgeConnection(GridPosition pos1, GridPosition pos2) const {
  return edge_rules::HasEdge(*this, pos1, pos2, EdgeType::XEdge);
}

bool PE_PuzzleGrid::HasVEdgeConnection(GridPosition pos1, GridPosition pos2) const {
  return edge_rules::HasEdge(*this, pos1, pos2, EdgeType::VEdge);
}

std::vector<GridPosition> PE_PuzzleGrid::GetKropkiBlackConnections(GridPosition pos) const {
  return NeighborsAcross(*this, pos, EdgeType::KropkiBlackDot);
}

std::vector<GridPosition> PE_PuzzleGrid::GetKropkiWhiteConnections(GridPosition pos) const {
  return NeighborsAcross(*this, pos, EdgeType::KropkiWhiteDot);
}

bool PE_PuzzleGrid::IsKropkiOneTwoConnectionBlack(GridPosition pos1, GridPosition pos2) const {
  return edge_rules::IsTieBreakEven(*this, pos1, pos2);
}

// Shares its answer with IsKropkiOneTwoConnectionBlack: a pair whose tie-break is even counts as
// black there and as white here.
bool PE_PuzzleGrid::IsKropkiXVTwoThreeConnectionWhite(GridPosition pos1, GridPosition pos2) const {
  return edge_rules::IsTieBreakEven(*this, pos1, pos2);
}

}  // namespace lanternfold
