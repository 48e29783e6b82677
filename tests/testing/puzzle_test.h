#pragma once

#include <string>
#include <string_view>

#include "play/puzzle_manager.h"
#include "play/screen/layout/button_grid.h"
#include "testing/app_test.h"

namespace lanternfold {

// The fixture of tests that play in the real puzzle scene. It boots the services by itself.
class PuzzleTest : public AppTest {
 protected:
  static constexpr const char* kLevelName = "test_level";

  // The text of a 9x9 or 6x6 puzzle with these lines before its cells. A cell is given when its
  // row and column add up to an odd number, so (1, 1), (1, 3), (2, 2) and (5, 5) are open. The
  // first row reads 1, 2, 3 and so on.
  static std::string PuzzleText(std::string_view lines = "style:classic", int size = 9);
  // The same with givens of the test's choice.
  static std::string PuzzleText(std::string_view lines, int size,
                                const std::function<bool(GridPosition)>& isGiven);

  void SetUp() override { Boot(); }

  // Plays this text as the level kLevelName. Settings and hand-over statics are set before.
  void OpenPuzzle(const std::string& text = PuzzleText());
  // Plays a shipped level, counted from 0, under its own title.
  void OpenShippedLevel(const std::string& packId, size_t index);

  static PuzzleManager& Manager();
  static CellObject& CellAt(int row, int column);
  // A button of the button block, whether or not the layout shows it.
  static SceneObject& ButtonAt(ButtonSlot slot);
  static ButtonSlot Pad(int index) { return static_cast<ButtonSlot>(index - 1); }

  void ClickCell(int row, int column) { Click(CellAt(row, column).Object()); }
  void ClickButton(ButtonSlot slot) { Click(ButtonAt(slot)); }
  // Sets all wrong or empty cells but one, and enters the last as a player in selection mode does.
  void Win();
};

}  // namespace lanternfold
