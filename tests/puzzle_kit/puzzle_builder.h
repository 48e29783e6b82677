#pragma once

#include <string_view>
#include <vector>

#include "model/puzzle/digit_set.h"
#include "model/solver_grid/pe_puzzle_grid.h"

// Terse forms for hand-made positions. A cell is written "r1c2" and a list has blanks between its
// members. Text that cannot be read throws std::invalid_argument.
namespace lanternfold::kit {

GridPosition Pos(std::string_view cell);
std::vector<GridPosition> Positions(std::string_view cells);

struct CellDigits {
  GridPosition position;
  DigitSet digits;
};

// Reads "r1c1=129 r1c2=4". Several rows and columns stand for every cell where they cross:
// "r12c345=67" is six cells.
std::vector<CellDigits> Notes(std::string_view notes);

// Builds a PE_PuzzleGrid. It starts with every cell open over this solution:
//   123 456 789 / 456 789 123 / 789 123 456
//   234 567 891 / 567 891 234 / 891 234 567
//   345 678 912 / 678 912 345 / 912 345 678
class PuzzleBuilder {
 public:
  explicit PuzzleBuilder(std::string_view style = "classic");

  // 81 digits each. In `givens`, "0" or "." is an open cell and any other digit a known one.
  PuzzleBuilder& Solution(std::string_view digits);
  PuzzleBuilder& Givens(std::string_view givens);

  // Both take "r1c1=5 r1c2=3" and overwrite the solution without checking it. Known also reveals.
  PuzzleBuilder& Digits(std::string_view digits);
  PuzzleBuilder& Known(std::string_view digits);

  PuzzleBuilder& Line(std::string_view family, std::string_view cells);
  PuzzleBuilder& Cage(std::string_view cells);
  PuzzleBuilder& HiddenCage(std::string_view cells);
  PuzzleBuilder& Edge(std::string_view twoCells, EdgeType type);
  PuzzleBuilder& Variant(std::string_view key);

  const PE_PuzzleGrid& Build() const { return grid_; }
  operator const PE_PuzzleGrid&() const { return grid_; }

 private:
  PE_PuzzleGrid grid_;
};

}  // namespace lanternfold::kit
