#pragma once

// Where things stand on a board. Under its root a cell is one unit wide, and the cell at row r and
// column c is centred on (c, -r).

#include "engine/scene/scene_object.h"
#include "model/puzzle/grid_position.h"

namespace lanternfold {

constexpr Vec2 CellCentre(GridPosition position) {
  return {static_cast<float>(position.column), static_cast<float>(-position.row)};
}

inline constexpr Vec2 kToTopLeftCorner{-0.5f, 0.5f};  // From the centre of a cell.

constexpr Vec2 Midpoint(GridPosition first, GridPosition second) {
  return (CellCentre(first) + CellCentre(second)) / 2;
}

constexpr Vec2 BoardCentre(int gridSize) { return Midpoint({1, 1}, {gridSize, gridSize}); }

constexpr bool IsOnBoard(GridPosition position, int gridSize) {
  return position.row >= 1 && position.row <= gridSize && position.column >= 1 &&
         position.column <= gridSize;
}

// The direction of a step in degrees, anticlockwise from the right: from 0 up to 360.
float AngleOf(Vec2 step);

// Where a board's root stands in its parent. Everything under the root keeps board coordinates, so
// the same views serve a board of any size.
struct BoardPlacement {
  Vec2 origin{-5, 5};  // The middle cell of a standard board lies on the parent's origin.
  float cellSize = 1;

  // Fits `cellsAcross` rows and columns, from `topLeft` on, into a unit square around the origin.
  static constexpr BoardPlacement Miniature(GridPosition topLeft, int cellsAcross) {
    const float size = 1.0f / static_cast<float>(cellsAcross);
    return {Vec2{size - 1, 1 - size} / 2 - CellCentre(topLeft) * size, size};
  }

  SceneObject& ApplyTo(SceneObject& root) const {
    return root.SetPosition(ToVec3(origin)).SetScale(cellSize);
  }
};

// Sorting orders. Fog hides by covering: a fogged cell rises over everything that is a clue.
namespace BoardOrder {

inline constexpr int kCell = 0;
inline constexpr int kSelection = 1;
inline constexpr int kGridLine = 2;
inline constexpr int kCellShape = 2;
inline constexpr int kLine = 3;
inline constexpr int kDrawnLine = 4;
inline constexpr int kCage = 5;
inline constexpr int kMarkUnderFog = 6;  // A mark's text is one above its sprites.
inline constexpr int kFoggedCell = 11;
inline constexpr int kFoggedSelection = 12;
inline constexpr int kFoggedGridLine = 12;
inline constexpr int kFog = 13;
inline constexpr int kBoxLine = 14;
inline constexpr int kDigit = 14;
inline constexpr int kMark = 15;

}  // namespace BoardOrder
}  // namespace lanternfold
