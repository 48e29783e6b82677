#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "maker/pens.h"

namespace lanternfold::maker {

// How the maker uses one rule. What the rule means is defined in exact/rules/.
struct Variant {
  std::string_view key;    // In recipes, and in the puzzle's style.
  std::string_view title;  // In a level's subtitle.
  std::string_view tip;    // The first hint of a puzzle with this rule.
  // None for a rule that draws nothing, or whose marks the board derives from the solution.
  Pen pen;
  int shortest = 1;  // The usual range of Request::length.
  int longest = 1;
};

using Variants = std::vector<const Variant*>;

// Throws std::invalid_argument for an unknown key.
const Variant& VariantNamed(std::string_view key);

// The lines of puzzle text that put these rules in force.
std::string StyleText(const Variants& variants);

}  // namespace lanternfold::maker
