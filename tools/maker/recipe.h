#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "maker/variants.h"

// What a pack is made from. The text form is explained in tools/README.md.
namespace lanternfold::maker {

// One rule of a level, and how much of it to draw.
struct Ingredient {
  const Variant* variant;
  int count;
  int shortest;
  int longest;
};

struct LevelRecipe {
  std::string name;
  std::string title;
  std::uint64_t seed = 0;
  int difficulty = 1;
  int size = kGridSize;
  int fewestGivens = 0;
  int layouts = 40;  // The most to try.
  int choices = 10;  // Enough layouts at the wanted difficulty to stop early.
  std::optional<Symmetry> symmetry;
  std::string introduction;  // A popup message's id.
  std::vector<Ingredient> ingredients;

  Variants AllVariants() const;
};

struct PackRecipe {
  std::string id;
  std::string pictureTitle;  // Makes the pack a picture series.
  std::string ending;        // Shown when the last level is won.
  std::vector<LevelRecipe> levels;
};

// Throws std::invalid_argument for a line that it cannot read.
PackRecipe ParseRecipe(std::string_view text);

}  // namespace lanternfold::maker
