/*
 * Answers membership and adjacency questions about groups of cells by scanning their position
 * lists; FindCageAt builds on Cage::Contains, and the pointer it returns leads into the caller's
 * vector.
 */
#include "model/puzzle/regions.h"

#include <algorithm>

#include "support/lists.h"

namespace lanternfold {

bool Cage::Contains(GridPosition pos) const { return ListContains(positions_, pos); }

bool Cage::IsNeighbor(GridPosition pos) const {
  return std::ranges::any_of(positions_, [pos](GridPosition own) { return own.IsNeighbor(pos); });
}

std::optional<GridPosition> Cage::GetTopLeftPosition() const {
  // std::ranges::min needs a non-empty range, so an empty cage must leave first.
  if (IsEmpty()) return std::nullopt;
  return std::ranges::min(positions_);
}

const Cage* FindCageAt(const std::vector<Cage>& cages, GridPosition pos) {
  for (const Cage& cage : cages) {
    if (cage.Contains(pos)) return &cage;
  }
  return nullptr;
}

void CellContainer::AddPosition(GridPosition position) { AddUnique(cellPositions, position); }

bool Clone::Contains(GridPosition pos) const { return ListContains(positions, pos); }

}  // namespace lanternfold
