/*
 * Plays levels of the same names in two editor projects and then in the game, and checks that each
 * place keeps its own progress. The helpers go through the screens: create a project, draw a
 * puzzle, play it, then solve it or leave it. Both endings return to the main menu, where the next
 * step has to begin. LevelManager's one instance answers for whichever project is open.
 */
#include "board/cells/cell_object.h"
#include "editor/screens/projects/pe_project_selector.h"
#include "engine/scene/scene.h"
#include "play/puzzle_manager.h"
#include "progress/level_manager.h"
#include "support/files.h"
#include "testing/editor_test.h"

namespace lanternfold {
namespace {

// "killer_03" is also a shipped level of the game edition.
constexpr char kShipped[] = "killer_03";
constexpr char kOther[] = "killer_04";

class ProjectSavesTest : public EditorTest {
 protected:
  void CreateProject(std::string_view name) {
    Go("Change Project");
    Fill(*Find<PE_ProjectSelector>()->newProjectField, name);
    Go("Create");
  }

  // Draws a puzzle whose first row is left to the player, and plays it from the saved puzzles.
  void PlayNewLevel(std::string_view name) {
    Go("Edit Level");
    PE_PuzzleGrid grid;
    for (const GridPosition cell : kAllPositions) {
      // Shifts each row by 3 and each band by 1 more, which gives a valid solution. Row 1 reads 1
      // to 9; r2c1 is (3 + 0 + 0) % 9 + 1 = 4 and r4c1 is (9 + 1 + 0) % 9 + 1 = 2.
      grid.cells[cell] = ((cell.row - 1) * 3 + (cell.row - 1) / 3 + cell.column - 1) % 9 + 1;
      if (cell.row > 1) grid.cellTypes[cell] = PE_PuzzleGrid::CellType::Given;
    }
    Editor().PopulateBoard(std::move(grid));
    Fill(*Editor().levelNameField, name);
    Go("Play");
    Go("Play");  // The list opens on the level's card.
    ASSERT_EQ(CurrentSceneName(), "Puzzle");
  }

  void Enter(GridPosition position, int digit) {
    Click(Find<PuzzleManager>()->GetCellObjectAtPos(position)->Object());
    // Relies on the digit keys following one another from Digit0.
    Press(Key::Digit0 + digit);
  }
  // Both end in the main menu.
  void SolveAndContinue() {
    for (CellObject* cell : FindAll<CellObject>()) {
      // Cells that already hold their digit are passed over, so this also finishes a board that
      // was partly filled.
      if (!cell->IsValueCorrect()) Enter(cell->GetCell().position, cell->GetCell().value);
    }
    Advance(3);
    Go("Continue");
    GoBack();
  }
  // To the main menu, through the list of saved puzzles.
  void Leave() {
    Find<PuzzleManager>()->SaveAndExitLevel(kLevelListScene);
    Settle();
    GoBack();
  }

  static LevelManager& Storage() { return *LevelManager::instance; }
  std::string DataFile(const std::string& name) const { return platform.dataFolder + '/' + name; }
};

TEST_F(ProjectSavesTest, ALevelOfOneNameIsItsOwnInEachProjectAndInTheGame) {
  // The player's files exist before any project does, and must come through the whole test
  // unchanged.
  const std::string playersSave = "levelName:killer_03\ntimestamp:5\ntime:60\n";
  WriteFileAtomically(DataFile("killer_03.txt"), playersSave);
  WriteFileAtomically(DataFile("LNFSaveData.txt"), "killer_03:100\n");

  CreateProject("First");
  PlayNewLevel(kShipped);
  SolveAndContinue();
  PlayNewLevel(kOther);
  Enter({1, 1}, 1);
  Leave();
  EXPECT_TRUE(Storage().IsLevelCompleted(kShipped));
  EXPECT_TRUE(Storage().DoesLevelHaveSaveFile(kOther));

  CreateProject("Second");
  PlayNewLevel(kShipped);
  EXPECT_FALSE(Storage().IsLevelCompleted(kShipped));
  // A level that was not completed has the time -1.
  EXPECT_EQ(Storage().GetCompletionTime(kShipped), -1);
  Leave();
  PlayNewLevel(kOther);
  // The same cell of the same level name holds a 1 in the first project.
  EXPECT_EQ(Find<PuzzleManager>()->GetCellObjectAtPos({1, 1})->GetValue(), 0) << "a blank board";
  Leave();
  // Playing and leaving without entering a digit creates no save.
  EXPECT_FALSE(Storage().DoesLevelHaveSaveFile(kOther));

  Go("Change Project");
  Pick(*Find<PE_ProjectSelector>()->projectDropdown, "First");
  Go("Open");
  Go("Saved Puzzles");
  EXPECT_TRUE(Storage().IsLevelCompleted(kShipped));
  EXPECT_TRUE(Storage().DoesLevelHaveSaveFile(kOther));

  EXPECT_EQ(ReadWholeFile(DataFile("killer_03.txt")), playersSave);
  // The first project does have a save for this level, so it must be kept somewhere other than the
  // game's data folder.
  EXPECT_FALSE(PathExists(DataFile("killer_04.txt")));
  Quit();
  Launch(GameID::Lanternfold);
  // The 100 comes from LNFSaveData.txt; the 60 in the level's own save is not its completion time.
  EXPECT_EQ(Storage().GetCompletionTime(kShipped), 100);
  EXPECT_FALSE(Storage().IsLevelCompleted(kOther));
}

}  // namespace
}  // namespace lanternfold
