/*
 * Draws the heavy region borders of a board and its diagonals. BuildRegionLines gathers the
 * borders as rectangles in board coordinates, either from the outlines of irregular regions or
 * from a regular division into boxes, and hands them to one RegionLines drawable. That drawable
 * paints the bars and, for regular boxes, a rounded frame. BuildDiagonals adds two separate line
 * objects when the puzzle calls for them.
 */
#include <set>

#include "board/builder/board_steps.h"
#include "engine/draw/line_renderer.h"
#include "services/theme/theme_manager.h"
#include "support/lists.h"

namespace lanternfold {
namespace {

constexpr float kLineWidth = 0.048f;
constexpr float kMiniatureLineWidth = 0.07f;  // Still heavier than a line of one pixel.
// Just small enough for the frame to cover the square corner of a cell.
constexpr float kFrameRadius = 0.075f;
constexpr float kDiagonalWidth = 0.05f;

// The heavy lines of a board: upright bars, and a rounded frame unless that is empty.
class RegionLines : public Drawable {
 public:
  RegionLines(std::vector<Rect> bars, Rect frame, float width)
      : bars_(std::move(bars)), frame_(frame), bounds_(frame), width_(width) {
    // Reads the member, since the parameter `bars` has already been moved from.
    for (const Rect& bar : bars_) bounds_ = bounds_.United(bar);
  }

  Rect Bounds() const override { return bounds_; }

  void Draw(Painter& painter) const override {
    for (const Rect& bar : bars_) painter.FillRect(bar, GetColor());
    painter.FrameRect(frame_, GetColor(), width_, kFrameRadius);
  }

 private:
  std::vector<Rect> bars_;
  Rect frame_, bounds_;
  float width_;
};

Rect BoardArea(int gridSize) {
  const float side = static_cast<float>(gridSize);
  return Rect::Around(BoardCentre(gridSize), {side, side});
}

// A border is met from both of its sides, but must be added once. `seen` holds the cells already
// visited, so the second visit skips it. A neighbour that belongs to no region is never in `seen`
// and gets its bar from the region's side.
std::vector<Rect> IrregularBorders(const PuzzleGrid& puzzle, float width) {
  std::vector<Rect> borders;
  std::set<GridPosition> seen;
  for (const CellContainer& region : puzzle.cellContainers) {
    for (const GridPosition cell : region.cellPositions) {
      seen.insert(cell);
      for (const GridPosition neighbor : cell.GetNeighbors(false)) {
        if (seen.contains(neighbor) || ListContains(region.cellPositions, neighbor)) continue;
        // A neighbour in the same column lies above or below, so the bar between them is
        // horizontal. Growing the unit span by half the width gives a bar of 1.048 by 0.048 at the
        // normal width, long enough to close the corners where bars meet.
        const Vec2 span = cell.column == neighbor.column ? Vec2{1, 0} : Vec2{0, 1};
        borders.push_back(Rect::Around(Midpoint(cell, neighbor), span).Grown(width / 2));
      }
    }
  }
  return borders;
}

std::vector<Rect> BoxLines(const BoardSite& site, int gridSize, float width) {
  // The grid must be at least kBoxSize, or boxHeight is 0 and the remainder below divides by zero.
  // With a box size of 3, a grid of 6 has boxes 3 wide and 2 high, and the vertical variant swaps
  // them.
  int boxWidth = kBoxSize, boxHeight = gridSize / kBoxSize;
  if (site.Has("vertical_six_by_six")) std::swap(boxWidth, boxHeight);

  const Rect area = BoardArea(gridSize);
  std::vector<Rect> lines;
  // Positions count from 1, so the point between (i, i) and (i + 1, i + 1) gives both the x of the
  // upright line and the y of the level line after cell i. The outer edge is left to the frame.
  for (int i = 1; i < gridSize; ++i) {
    const Vec2 after = Midpoint({i, i}, {i + 1, i + 1});
    if (i % boxWidth == 0) {
      lines.push_back(Rect::Around({after.x, area.Centre().y}, {width, area.Height()}));
    }
    if (i % boxHeight == 0) {
      lines.push_back(Rect::Around({area.Centre().x, after.y}, {area.Width(), width}));
    }
  }
  return lines;
}

}  // namespace

SceneObject& BuildRegionLines(const BoardSite& site) {
  const int gridSize = site.puzzle.GetGridSize();
  const float width = site.IsMiniature() ? kMiniatureLineWidth : kLineWidth;
  const auto build = [&](SceneObject& root) {
    root.SetName("RegionLines");
    // Irregular regions pass an empty frame, so their borders consist of bars alone.
    auto& lines = site.Has("irregular")
                      ? root.Add<RegionLines>(IrregularBorders(site.puzzle, width), Rect{}, width)
                      : root.Add<RegionLines>(BoxLines(site, gridSize, width),
                                              BoardArea(gridSize).Grown(width / 2), width);
    lines.SetColor(CurrentTheme().outline);
    lines.SetSortingOrder(BoardOrder::kBoxLine);
  };
  return site.Place(build, {});
}

void BuildDiagonals(const BoardSite& site) {
  if (!site.puzzle.isMagicSquare && !site.Has("diagonals") && !site.Has("diagonal")) return;
  // Half a line's width is taken off each side, so the ends start 0.025 inside the board's
  // corners.
  const Rect area = BoardArea(site.puzzle.GetGridSize()).Grown(-kDiagonalWidth / 2);
  // The two passes run from (0, 0) to (1, 1) and from (0, 1) to (1, 0), as shares of the area.
  for (const float startHeight : {0.0f, 1.0f}) {
    const auto build = [&](SceneObject& root) {
      root.SetName("Diagonal");
      auto& line = root.Add<LineRenderer>();
      line.SetPoints({area.At({0, startHeight}), area.At({1, 1 - startHeight})});
      line.SetWidth(kDiagonalWidth);
      line.SetColor(CurrentTheme().lineHighlightOverlay * Color{1, 1, 1, 0.5f});
      // The rule holds for the whole board, so fog has nothing to hide here.
      line.SetSortingOrder(BoardOrder::kFog);
    };
    site.Place(build, {});
  }
}

}  // namespace lanternfold
