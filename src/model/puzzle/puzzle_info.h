#pragma once

#include <string>

namespace lanternfold {

// The header of a puzzle text.
struct PuzzleInfo {
  std::string title;
  std::string author;
  std::string releaseDate;
  int difficulty = 0;
  std::string style;  // A style key such as "classic" or "killer_xv".
};

}  // namespace lanternfold
