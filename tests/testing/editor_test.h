#pragma once

#include <string>
#include <vector>

#include "editor/screens/pe_puzzle_manager.h"
#include "testing/app_test.h"

namespace lanternfold {

// The fixture of tests in the editor edition. It starts in that edition's main menu.
class EditorTest : public AppTest {
 protected:
  void SetUp() override { Launch(GameID::Dune); }

  // Clicks these words or the back arrow, and waits for the scene that they lead to.
  void Go(std::string_view words);
  void GoBack();

  static PE_PuzzleManager& Editor();
  // Chooses the tool of this caption, unless that is empty, and taps the cells.
  void Tap(std::string_view tool, const std::vector<GridPosition>& cells);
  void Fill(TextField& field, std::string_view text);
  void Pick(Dropdown& dropdown, std::string_view option);

  // Files by their path in the open project. A missing one reads as empty.
  static std::string PathOf(const std::string& file);
  static std::string Read(const std::string& file);
  static void Write(const std::string& file, std::string_view text);

  // The names in the level list that was opened last.
  static std::vector<std::string> ListedLevels();
};

}  // namespace lanternfold
