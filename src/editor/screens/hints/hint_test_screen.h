#pragma once

#include <optional>

#include "editor/screens/pe_puzzle_manager.h"

namespace lanternfold {

// Lets an author read how the hint engine explains one of the project's saved puzzles, from the
// first placement to the last.
class HintTestScreen : public Component {
 public:
  void PopulateDropdown();
  // Puts the chosen puzzle on the board, in place of the last one and its explanation.
  void ShowPuzzle();
  void GenerateHints();

  void Start() override;

  Dropdown* levelDropdown = nullptr;
  Text* text = nullptr;
  PE_PuzzleManager* board = nullptr;

 private:
  // The chosen puzzle. Without one, `text` is given the reason.
  std::optional<PE_PuzzleGrid> GetPuzzleGrid();
};

}  // namespace lanternfold
