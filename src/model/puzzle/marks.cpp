/*
 * Formats marks as text and computes where corner and cell marks are drawn, turning a row that
 * counts downwards into a y that counts upwards.
 */
#include "model/puzzle/marks.h"

namespace lanternfold {

GridPoint CellData::GetCenterPosition() const {
  const GridPoint cell = cellPosition.ToVector2();
  // Row 2, column 3 gives (2.75, -1.75), a quarter cell left of and above the centre at (3, -2).
  return {cell.x - 0.25f, -cell.y + 0.25f};
}

std::string CellData::ToString() const {
  return "type: " + cellDataType + ", info: " + cellDataInfo +
         ", position: " + cellPosition.ToString();
}

std::vector<GridPosition> CornerData::GetPositions() const {
  return {topLeft, topLeft.Translate(0, 1), topLeft.Translate(1, 0), topLeft.Translate(1, 1)};
}

GridPoint CornerData::GetCenterPosition() const {
  const GridPoint cell = topLeft.ToVector2();
  return {cell.x + 0.5f, -cell.y - 0.5f};
}

std::string CornerData::ToString() const {
  return cornerType + " corner, top left position at " + topLeft.ToString() +
         ", info: " + cornerInfo;
}

std::string PuzzleClue::ToString() const {
  return "clue with value " + value + " at " + position.ToString();
}

}  // namespace lanternfold
