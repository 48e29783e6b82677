#pragma once

#include <cstdint>
#include <string_view>

#include "editor/generator/workbench.h"
#include "puzzle_kit/puzzle_builder.h"

namespace lanternfold::generator {

// A level as the editor saves it: the builder's shapes, with only its known digits.
inline PE_PuzzleGrid Level(const PE_PuzzleGrid& built) {
  PE_PuzzleGrid level = built.GetGridEmptiesRemoved();
  level.givens.fill(true);
  return level;
}

inline PE_PuzzleGrid EmptyLevel(std::string_view style) { return Level(kit::PuzzleBuilder(style)); }

// A grid as the fill leaves it: the builder's whole solution, all of it given.
inline PE_PuzzleGrid Filled(PE_PuzzleGrid built) {
  built.givens.fill(true);
  return built;
}

// A slow machine must not change what a seed makes, so time never runs out.
inline Workbench Bench(std::uint64_t seed = 1) {
  return {.settings = {.numSecondsPopulate = 3600}, .random = Random(seed)};
}

}  // namespace lanternfold::generator
