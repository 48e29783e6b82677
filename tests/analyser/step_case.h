#pragma once

#include <initializer_list>
#include <string_view>

#include "model/solver_grid/pe_puzzle_grid.h"

namespace lanternfold::analyser {

// A position, and what one row of the catalogue must make of it. Notes are written as the puzzle
// kit reads them.
struct StepCase {
  std::string_view technique;
  PE_PuzzleGrid grid;
  std::string_view only;     // Cells cut down to these candidates.
  std::string_view without;  // Candidates taken away.
  // Left out when the technique must find nothing.
  std::string_view sentence;
  std::string_view removes;
  std::string_view places;
};

// Expects each sentence, and exactly those changes to the board.
void ExpectSteps(std::initializer_list<StepCase> cases);

}  // namespace lanternfold::analyser
