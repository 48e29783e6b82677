#pragma once

#include <string_view>
#include <vector>

#include "exact/problem.h"
#include "model/puzzle/puzzle_grid.h"

namespace lanternfold::exact {

// The puzzle as a player meets it: under the rules that its rules page shows, with the clues that
// the board draws. Throws std::invalid_argument when a cell or a clue makes no sense.
Problem ProblemOf(const PuzzleGrid& grid);

// The same givens under the classic rule alone (on an irregular board, with its regions).
Problem ClassicProblemOf(const PuzzleGrid& grid);

// The keys of the rules that ProblemOf applies beyond the rows, columns and regions.
std::vector<std::string_view> RulesOf(const PuzzleGrid& grid);

}  // namespace lanternfold::exact
