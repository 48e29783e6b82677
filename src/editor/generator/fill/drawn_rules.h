#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/solver_grid/pe_puzzle_grid.h"
#include "solving/board.h"

namespace lanternfold::generator {

// What a grid's lines and explicit dots demand of its digits, whatever its style. IsValidGrid knows
// none of this.
class DrawnRules {
 public:
  explicit DrawnRules(const PE_PuzzleGrid& grid);

  // False when the digits and notes of `board` are seen to break a rule. Exact for a full board.
  bool Allow(const solving::Board& board) const;

  // The cells of all lines, each once: thermometers first, then arrows, renban lines and the rest.
  const solving::CellList& LineCells() const { return lineCells_; }

  // A family of the grid whose rule is unknown here, or "".
  const std::string& UnknownFamily() const { return unknownFamily_; }

 private:
  void AddLines(const PE_PuzzleGrid& grid);
  void AddDots(const PE_PuzzleGrid& grid);

  std::vector<std::function<bool(const solving::Board&)>> rules_;
  solving::CellList lineCells_;
  std::string unknownFamily_;
};

// Whether the grid's digits, of which some may be missing, keep all its rules.
bool KeepsItsRules(const PE_PuzzleGrid& grid);

}  // namespace lanternfold::generator
