#pragma once

#include <memory>
#include <optional>
#include <string>

#include "maker/recipe.h"
#include "model/puzzle/puzzle_grid.h"

namespace lanternfold::maker {

// A puzzle in the making. It is always judged through its text, exactly as the game will read it.
struct Sketch {
  int size = kGridSize;
  Variants variants;
  std::string clues;
  exact::Digits solution{};
  exact::CellSet givens;

  std::string Text() const;
  std::shared_ptr<PuzzleGrid> Grid() const { return PuzzleGrid::ParsePuzzleGrid(Text()); }
};

// Draws the recipe's clues and finds digits that obey them; there are no givens yet. Nothing when
// the clues do not fit.
std::optional<Sketch> LayOut(const LevelRecipe& recipe, Symmetry symmetry, Random& random);

}  // namespace lanternfold::maker
