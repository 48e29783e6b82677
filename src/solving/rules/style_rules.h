#pragma once

#include <string_view>

namespace lanternfold {
class PE_PuzzleGrid;
}

namespace lanternfold::solving {

// The rules that a grid's style and variants put in force, looked up once per solver call.
struct StyleRules {
  explicit StyleRules(const PE_PuzzleGrid& grid);

  bool queen;
  bool nonConsecutive;
  bool slowThermo;  // Digits may repeat along thermometers.
  bool thermo;      // Thermometers rise strictly; false for slow ones.
  bool arrow;
  bool killer;  // Cages hold distinct digits; false for serial killers.
  bool palindrome;
  bool renban;
  bool kropki;
  bool xv;
  bool allDotsShown;  // `kropki`, and an edge without a dot is a clue.
  bool allXVShown;    // `xv`, and an edge without an X or a V is a clue.
  // The style key itself asks for the negative rule, for each of `kropki` and `xv` that holds.
  bool negativeDominoes;
};

// Whether the puzzle is presented to the player with `constraint`. This reads the variants more
// widely than PE_PuzzleGrid::HasStyleConstraint, so it decides whatever switches reasoning off.
bool IsPresentedWith(const PE_PuzzleGrid& grid, std::string_view constraint);

// Whether the style key or a variant contains `word`.
bool StyleMentions(const PE_PuzzleGrid& grid, std::string_view word);

}  // namespace lanternfold::solving
