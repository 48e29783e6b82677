#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "analyser/catalogue.h"
#include "analyser/solve_state.h"
#include "puzzle_kit/puzzle_builder.h"

namespace lanternfold::analyser {

// The first row with this id, the queen's rows included.
inline TechniqueData RowNamed(std::string_view id) {
  for (const TechniqueData& row : GetTechniques("queen_chess")) {
    if (row.id == id) return row;
  }
  throw std::invalid_argument("no technique " + std::string(id));
}

// A hand-made position: the default notes of `grid`, cut down to the notes of `only` and without
// those of `without`. Nothing is pruned.
struct Position {
  explicit Position(const PE_PuzzleGrid& grid, std::string_view only = "",
                    std::string_view without = "")
      : rules(grid), state(rules, grid, Sentences::Kept) {
    for (const auto& [cell, digits] : kit::Notes(only)) state.board.Keep(cell.Index(), digits);
    for (const auto& [cell, digits] : kit::Notes(without)) state.board.Remove(cell.Index(), digits);
  }

  solving::RuleTables rules;
  SolveState state;
};

}  // namespace lanternfold::analyser
