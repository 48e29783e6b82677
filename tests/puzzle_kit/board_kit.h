#pragma once

#include <string>
#include <string_view>

#include "puzzle_kit/puzzle_builder.h"
#include "solving/board.h"

namespace lanternfold::kit {

// A board with its own rule tables. `only` cuts cells down to the digits named and `without` takes
// the digits named; both are written as for Notes.
class TestBoard {
 public:
  explicit TestBoard(const PE_PuzzleGrid& grid, std::string_view only = {},
                     std::string_view without = {})
      : rules(grid), board(rules, grid) {
    for (const auto& [position, digits] : Notes(only)) board.Keep(position.Index(), digits);
    for (const auto& [position, digits] : Notes(without)) board.Remove(position.Index(), digits);
  }
  TestBoard(const TestBoard&) = delete;

  // The candidates of the cells that `notes` names, in the same form: "r1c1=129 r1c2=4".
  std::string NotesLike(std::string_view notes) const {
    std::string text;
    for (const CellDigits& cell : Notes(notes)) {
      text += (text.empty() ? "" : " ") + cell.position.ToStringHintNotation() + "=";
      for (int digit : board.Notes(cell.position.Index())) text += std::to_string(digit);
    }
    return text;
  }

  solving::RuleTables rules;
  solving::Board board;
};

inline solving::CellList Cells(std::string_view cells) {
  solving::CellList list;
  for (GridPosition position : Positions(cells)) list.Add(position.Index());
  return list;
}

}  // namespace lanternfold::kit
