#pragma once

// The words of the hint panel's pages.

#include <string>
#include <string_view>

#include "model/puzzle/game_id.h"

namespace lanternfold {

class PuzzleGrid;

// The intro page: the rules of the puzzle, as rich text.
std::string RulesText(const PuzzleGrid& puzzle, GameID edition);

// A hint may end in a link for the panel's link button: <link Label address/>
struct LinkedHint {
  // The address is empty when there is no link, or none that may be opened.
  static LinkedHint Parse(std::string_view hint);

  std::string text;
  std::string label;
  std::string address;
};

}  // namespace lanternfold
