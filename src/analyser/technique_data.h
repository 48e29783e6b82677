#pragma once

#include <string_view>
#include <vector>

namespace lanternfold::analyser {

class SolveState;

// Looks for its first step. On finding one it places a digit or removes candidates, says exactly
// one sentence and returns true; otherwise it leaves the board as it was.
using Technique = bool (*)(SolveState& state);

// One row of the catalogue.
struct TechniqueData {
  std::string_view id;  // Names the search with its arguments, for developers and tests.
  Technique technique;
  std::string_view name;  // For people; the quality of queen puzzles also reads it.
  std::string_view code;  // Shared by a family of rows.
  float difficulty;
  float quality;      // What the first use adds to the quality.
  float dropOffRate;  // Each further use adds this many times as much as the one before.
};

// The rows in the order in which they are tried.
using Catalogue = std::vector<TechniqueData>;

// For each step of a solve, the row of the catalogue that took it.
using StepOrder = std::vector<const TechniqueData*>;

}  // namespace lanternfold::analyser
