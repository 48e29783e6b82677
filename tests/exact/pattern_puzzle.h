/*
 * Builds test puzzles on one fixed, valid solution, so that a test writes just its clue records
 * and picks the givens; the result goes through the ordinary puzzle parser.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/puzzle/puzzle_grid.h"

namespace lanternfold::exact {

// A puzzle made of `records` and this solution, with the cells that `isGiven(row, column)` picks:
//   123456789 456789123 789123456 234567891 567891234 891234567 345678912 678912345 912345678
template <class IsGiven>
std::shared_ptr<PuzzleGrid> PatternPuzzle(std::string_view records, IsGiven isGiven) {
  std::string text = std::string(records) + "\n";
  for (int row = 0; row < kGridSize; ++row) {
    for (int column = 0; column < kGridSize; ++column) {
      // Row 2, column 1 has indices 1 and 0: 3 + 0 + 0 gives digit 4. Records and isGiven both
      // count from 1.
      text += "cell:" + std::to_string(row + 1) + ":" + std::to_string(column + 1) + ":" +
              std::to_string((3 * row + row / 3 + column) % kGridSize + 1) +
              (isGiven(row + 1, column + 1) ? ":true\n" : ":false\n");
    }
  }
  return PuzzleGrid::ParsePuzzleGrid(text);
}

// With no givens, for tests that look at the clues alone.
inline std::shared_ptr<PuzzleGrid> PatternPuzzle(std::string_view records) {
  return PatternPuzzle(records, [](int, int) { return false; });
}

}  // namespace lanternfold::exact
