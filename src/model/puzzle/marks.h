#pragma once

#include <string>
#include <vector>

#include "model/puzzle/grid_position.h"

// The marks a setter can put on a cell, on a corner and around the board. Centre positions are in
// board coordinates, where the cell at row r and column c stands at (c, -r).
namespace lanternfold {

// A mark in the top-left quarter of one cell.
struct CellData {
  GridPosition cellPosition;
  std::string cellDataType;
  std::string cellDataInfo;

  GridPosition GetPosition() const { return cellPosition; }
  const std::string& GetCellDataType() const { return cellDataType; }
  const std::string& GetCellDataInfo() const { return cellDataInfo; }
  GridPoint GetCenterPosition() const;
  std::string ToString() const;

  bool operator==(const CellData&) const = default;
};

// A mark on the point where the four cells of a 2x2 block meet.
struct CornerData {
  GridPosition topLeft;
  std::string cornerType;
  std::string cornerInfo;

  GridPosition GetTopLeftPosition() const { return topLeft; }
  const std::string& GetCornerType() const { return cornerType; }
  const std::string& GetCornerInfo() const { return cornerInfo; }
  // The block's cells in reading order.
  std::vector<GridPosition> GetPositions() const;
  GridPoint GetCenterPosition() const;
  std::string ToString() const;

  bool operator==(const CornerData&) const = default;
};

// A clue, usually on the ring around the board. Only position and value are compared.
struct PuzzleClue {
  GridPosition position;
  std::string value;
  std::string clueType = "sandwich";
  std::string clueInfo;

  GridPosition GetPosition() const { return position; }
  const std::string& GetValue() const { return value; }
  const std::string& GetClueType() const { return clueType; }
  const std::string& GetClueInfo() const { return clueInfo; }
  std::string ToString() const;

  bool operator==(const PuzzleClue& other) const {
    return position == other.position && value == other.value;
  }
};

}  // namespace lanternfold
