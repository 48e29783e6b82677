#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/puzzle/grid_position.h"

namespace lanternfold {

class PuzzleGrid;

// An ordered path of cells: a line constraint of a puzzle, or a line the player drew.
class Line {
 public:
  // A thermometer's bulb and an arrow's circle come first.
  std::vector<GridPosition> positions;
  // A family with modifiers ("renban/pink_mod_6"), or "drawnLine:" and a colour number.
  std::string lineType;
  // Each position stands for the top-left corner of its cell, so the line runs along borders.
  bool onEdge = false;
  // A drawn line's sequence number.
  int index = 0;

  Line() = default;
  explicit Line(std::vector<GridPosition> positions, std::string lineType = {})
      : positions(std::move(positions)), lineType(std::move(lineType)) {}

  Line Clone() const { return *this; }

  void AddPosition(GridPosition pos) { positions.push_back(pos); }
  const std::vector<GridPosition>& GetPositions() const { return positions; }
  int GetLength() const { return static_cast<int>(positions.size()); }
  // Both are (0, 0) for an empty line.
  GridPosition GetStartingPosition() const;
  GridPosition GetEndingPosition() const;
  bool ContainsPosition(GridPosition pos) const;
  bool IsOverlapping(const Line& other) const;

  void SetLineType(std::string type) { lineType = std::move(type); }
  const std::string& GetLineType() const { return lineType; }
  // Whether `part` is one of the pieces of the type text between the delimiters.
  bool HasLineType(std::string_view part, char delimiter = '/') const;

  // The puzzle the line belongs to; null when it has none, or once that puzzle is gone.
  std::shared_ptr<const PuzzleGrid> Grid() const { return grid_.lock(); }
  void SetGrid(std::weak_ptr<const PuzzleGrid> grid) { grid_ = std::move(grid); }

  // Whether the two are one line: the same path, type, side of the cells and sequence number. The
  // history and the views of drawn lines both ask this; the puzzle it belongs to is no part of it.
  bool IsSame(const Line& other) const {
    return HasSamePath(other) && lineType == other.lineType && onEdge == other.onEdge &&
           index == other.index;
  }
  // Whether the two run through the same cells in the same order, whatever their kinds: a line
  // differs from its reverse. A view finds the puzzle's other lines by this, as it may have been
  // given its own line under another type.
  bool HasSamePath(const Line& other) const { return positions == other.positions; }

 private:
  std::weak_ptr<const PuzzleGrid> grid_;
};

}  // namespace lanternfold
