#pragma once

#include <optional>

#include "maker/sketch.h"

namespace lanternfold::maker {

// Tries several layouts and keeps the one that comes nearest to the recipe's difficulty, never
// above it, with the fewest givens. The same recipe always gives the same puzzle; nothing when no
// layout works.
std::optional<Sketch> MakePuzzle(const LevelRecipe& recipe);

}  // namespace lanternfold::maker
