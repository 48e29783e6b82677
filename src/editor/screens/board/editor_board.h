#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "editor/screens/board/pe_puzzle_cell.h"

namespace lanternfold {

// The picture of a working grid, nine units square around its object. Showing a grid is cheap
// enough for every frame: lines and cages are only built again when they have changed.
class EditorBoard {
 public:
  // What the author has begun and not yet finished.
  struct Sketch {
    Line line;
    std::string lineFamily;
    Cage cage;
  };

  EditorBoard(SceneObject& container, const std::function<void(PE_PuzzleCell&)>& onPressed);

  // Only known digits are shown, and a cage's sum once all its cells hold a digit. Dots and other
  // marks between cells are shown as the played puzzle would show them over the grid's digits.
  void Show(const PE_PuzzleGrid& grid, const Sketch& sketch);

  PE_PuzzleCell& CellAt(GridPosition position) const { return *cells_[position]; }

 private:
  struct ShownLine {
    std::string family;
    Line line;
    bool isSketch;
    // A view draws a line's path only, so a line redrawn along the same cells looks the same.
    bool operator==(const ShownLine& other) const {
      return family == other.family && line.HasSamePath(other.line) && isSketch == other.isSketch;
    }
  };
  struct ShownCage {
    std::vector<GridPosition> cells;
    int sum;  // 0 while it is not known.
    bool isSketch;
    bool operator==(const ShownCage&) const = default;
  };
  // What the marks between cells follow from.
  struct ShownEdges {
    std::string style;
    std::vector<std::string> variants;
    CellArray<int> digits;
    std::vector<std::tuple<GridPosition, GridPosition, EdgeType>> marks;
    bool operator==(const ShownEdges&) const = default;
  };

  void ShowCells(const PE_PuzzleGrid& grid, const Cage& sketch);
  void ShowLines(const PE_PuzzleGrid& grid, const Sketch& sketch);
  void ShowCages(const PE_PuzzleGrid& grid, const Cage& sketch);
  void ShowEdges(const PE_PuzzleGrid& grid);

  CellArray<PE_PuzzleCell*> cells_;
  SceneObject* lineViews_;
  SceneObject* cageViews_;
  SceneObject* edgeViews_;
  std::vector<ShownLine> lines_;
  std::vector<ShownCage> cages_;
  ShownEdges edges_;
};

}  // namespace lanternfold
