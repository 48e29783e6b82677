#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "hints/solver/step.h"

namespace lanternfold::hints {

// One row of the technique list: a search, and the fields that all its steps have in common.
struct Technique {
  // A search is handed a copy of `prototype`. It fills in one possible step after another, in an
  // order that never varies, until ApplyStep takes one; then it returns true.
  using Search = bool (*)(solving::Board& board, Step& step);

  std::string_view name;
  Search search = nullptr;
  Step prototype;
  bool solving::StyleRules::*needs = nullptr;  // Null for a technique that serves every puzzle.

  // Takes this technique's first step, if it has one.
  std::optional<Step> TakeStep(solving::Board& board) const;
};

// Every technique, in the order in which they are tried. Hints and stored grades depend on it.
std::span<const Technique> GetTechniques();

// Takes the step of the first technique that has one.
std::optional<Step> TakeFirstStep(solving::Board& board);

}  // namespace lanternfold::hints
