/*
 * Builds the scene that explains a saved puzzle: choosing one in the dropdown shows it on a
 * read-only board, and the button asks the screen for its hints. The builder only wires the
 * controls into HintTestScreen, which does the work.
 */
#include "editor/screens/hints/hint_test_screen.h"
#include "scenes/editor/editor_scenes.h"
#include "scenes/editor/work_page.h"

namespace lanternfold {

void BuildPuzzleHintsScene(SceneObject& scene) {
  constexpr float kBoardScale = 0.6f;  // The text needs the room.
  constexpr float kListShare = 2.4f;   // Against the 1 of the button.
  // The board gets at most 540 * 0.6 = 324 units, and the panel may grow to 520.
  WorkPage page(scene, "Hint Test",
                {.largestBoard = WorkPage::kFullBoard * kBoardScale, .widestPanel = 520});
  PE_PuzzleManager& board = page.AddBoard();
  board.allowEdit = false;
  auto& screen = scene.AddChild("Hint Test").Add<HintTestScreen>();
  screen.board = &board;

  SceneObject& choice = page.AddButtonRow();
  screen.levelDropdown = &ui::AddDropdown(choice, "No saved puzzles");
  screen.levelDropdown->Object().Add<Flexible>(kListShare);
  screen.levelDropdown->onValueChanged = [&screen](int) { screen.ShowPuzzle(); };
  WorkPage::AddAction(
      choice, "Explain", [&screen] { screen.GenerateHints(); }, ui::ButtonKind::Accent);

  TextStyle style = WorkPage::kSmallParagraph;
  style.size = 12;
  // Tags in the hints are shown as plain characters.
  style.readsTags = false;
  screen.text = &ui::AddParagraph(ui::AddCard(*page.AddBody().content), "", style);
}

}  // namespace lanternfold
