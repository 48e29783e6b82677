#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "model/puzzle/grid_position.h"

// Groups of cells. They have no equality: two regions over the same cells are still two regions,
// told apart by their address or their place in the puzzle's list.
namespace lanternfold {

// A killer cage. Its cells keep the order in which they were added.
class Cage {
 public:
  bool hideSum = false;
  bool overrideNumber = false;  // Draw `num` in place of the sum.
  int num = -1;

  Cage() = default;
  explicit Cage(std::vector<GridPosition> positions) : positions_(std::move(positions)) {}

  void AddPosition(GridPosition pos) { positions_.push_back(pos); }
  const std::vector<GridPosition>& GetPositions() const { return positions_; }
  int GetNumCells() const { return static_cast<int>(positions_.size()); }
  bool IsEmpty() const { return positions_.empty(); }
  bool Contains(GridPosition pos) const;
  // Whether some cell of the cage is orthogonally next to `pos`.
  bool IsNeighbor(GridPosition pos) const;
  // The first cell in reading order, which carries the sum.
  std::optional<GridPosition> GetTopLeftPosition() const;

 private:
  std::vector<GridPosition> positions_;
};

// The first of `cages` that contains `pos`, or null.
const Cage* FindCageAt(const std::vector<Cage>& cages, GridPosition pos);

// A box or an extra region: cells whose digits must differ.
struct CellContainer {
  std::vector<GridPosition> cellPositions;

  // A position that is already held is not added again.
  void AddPosition(GridPosition position);
  const std::vector<GridPosition>& GetPositions() const { return cellPositions; }
};

// One region of a group whose regions all hold the same digits.
struct Clone {
  int cloneIndex = 0;
  std::vector<GridPosition> positions;

  void AddPosition(GridPosition pos) { positions.push_back(pos); }
  const std::vector<GridPosition>& GetPositions() const { return positions; }
  int GetNumCells() const { return static_cast<int>(positions.size()); }
  bool Contains(GridPosition pos) const;
};

}  // namespace lanternfold
