#pragma once

#include <string>

#include "model/puzzle/grid_position.h"

namespace lanternfold {

// One cell of a puzzle's solution.
struct Cell {
  GridPosition position;
  int value = 0;         // The solution digit, never the player's.
  bool isGiven = false;  // Shown from the start.
  std::string cellInfo;  // A colour or region tag; not compared.

  GridPosition GetPosition() const { return position; }
  int GetValue() const { return value; }
  bool IsGiven() const { return isGiven; }
  const std::string& GetCellInfo() const { return cellInfo; }
  std::string ToString() const;

  bool operator==(const Cell& other) const {
    return position == other.position && value == other.value && isGiven == other.isGiven;
  }
};

}  // namespace lanternfold
