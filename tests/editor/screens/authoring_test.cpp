/*
 * Walks an author's work through the real screens: creating a project, drawing a level,
 * generating, analysing, playing and testing hints. The fixture's helpers click and type as a user
 * would, while the tests read files, scene names and static fields to see what came of it. The
 * steps of a test build on each other, since a button can be pressed only on the screen that the
 * step before has left open. Static fields such as PROJECT_NAME and LEVEL_NAME carry the choice of
 * project and level from one screen to the next.
 */
#include <gmock/gmock.h>

#include "board/cells/cell_object.h"
#include "editor/screens/hints/hint_test_screen.h"
#include "editor/screens/pe_puzzle_generator.h"
#include "editor/screens/projects/pe_project_selector.h"
#include "editor/workspace/names.h"
#include "editor/workspace/project.h"
#include "editor/workspace/workspace.h"
#include "engine/scene/scene.h"
#include "model/editor/pe_puzzle_editor.h"
#include "model/puzzle/puzzle_grid.h"
#include "play/puzzle_manager.h"
#include "play/screen/panels/pui_button_container.h"
#include "progress/level_manager.h"
#include "support/files.h"
#include "support/random.h"
#include "testing/editor_test.h"

namespace lanternfold {
namespace {

class AuthoringTest : public EditorTest {
 protected:
  // The project selector has to be the open screen, as the result of Find is used unchecked. A
  // refused name leaves that screen open, so tests may call this several times in a row.
  void CreateProject(std::string_view name) {
    Fill(*Find<PE_ProjectSelector>()->newProjectField, name);
    Go("Create");
  }

  void GenerateUntil(int count) {
    // The seed is set before Start so that the search draws from a known state of the shared
    // random source.
    SharedRandom().Seed(7);
    ClickText("Start");
    const auto& generator = *Find<PE_PuzzleGenerator>();
    // A failed ASSERT returns from this helper alone, not from the test that called it; the caller
    // goes on with its next line.
    ASSERT_TRUE(AdvanceUntil([&] { return generator.Info().numGenerated >= count; }, 60));
  }

  // Looks the button up by its object's name below the button container, not by the text it shows.
  void ClickPuzzleButton(std::string_view name) {
    Click(*Find<PUI_ButtonContainer>()->Object().FindDescendant(name));
    Settle();
  }

  void SolveByClicks() {
    for (CellObject* cell : FindAll<CellObject>()) {
      // Givens and cells already filled correctly are passed over, so this can also finish a
      // half-played board.
      if (cell->IsValueCorrect()) continue;
      Click(cell->Object());
      // Relies on the digit keys following each other in order: a solution value of 7 presses
      // Digit0 + 7.
      Press(Key::Digit0 + cell->GetCell().value);
    }
    Advance(3);
  }

  // A solved grid whose first row is left to the player.
  // Rows below `openRows` are given: with one row open the puzzle has one solution, with two it
  // has several, as rows 1 and 2 may change places.
  static void SaveEasyPuzzle(std::string_view name, int openRows = 1) {
    PE_PuzzleGrid grid;
    for (const GridPosition cell : kAllPositions) {
      // Row 1 reads 1 to 9. Each further row in a band of three shifts by 3, so row 2 starts with
      // 4, and each band adds 1 more, so row 4 starts with (9 + 1) % 9 + 1 = 2. The shifts keep
      // digits from repeating in a column or a box.
      grid.cells[cell] = ((cell.row - 1) * 3 + (cell.row - 1) / 3 + cell.column - 1) % 9 + 1;
      if (cell.row > openRows) grid.cellTypes[cell] = PE_PuzzleGrid::CellType::Given;
    }
    Project::Current().SaveCompletePuzzleFromEditor(name, grid, "");
  }
};

TEST_F(AuthoringTest, FromANewProjectToAWonPuzzle) {
  Go("Change Project");
  CreateProject("Evening");
  EXPECT_TRUE(Shows("Evening"));

  Go("Edit Level");
  Pick(*Editor().gameStyleDropdown, "thermometer");
  // The line's last cell is tapped twice to end it, and the cage comes back to its first cell. The
  // repeated taps add no cell: the puzzle played below must have a line of four positions.
  Tap("Line", {{2, 2}, {2, 3}, {3, 4}, {4, 4}, {4, 4}});
  Tap("Cage", {{7, 7}, {7, 8}, {8, 8}, {7, 7}});
  Fill(*Editor().levelNameField, "glow");
  ClickText("Save");
  EXPECT_NE(Read("PartialPuzzles/glow.txt"), "");

  Go("Generate");
  GenerateUntil(2);
  Screenshot("editor-generating");
  Go("Analyze");
  ClickText("Analyze");
  ASSERT_TRUE(AdvanceUntil([&] { return Shows("Analysis Found"); }));
  Go("Play");
  // GenerateUntil waits for at least two puzzles, but exactly two must be listed here and counted
  // by the analysis at the end.
  ASSERT_EQ(ListedLevels().size(), 2u);

  Go("glow_00001");
  Screenshot("editor-generated-list");
  Go("Save");
  Screenshot("editor-generated-saved");
  // Saving a generated puzzle must copy its text unchanged.
  EXPECT_EQ(Read("SavedPuzzles/glow_00001.txt"), Read("GeneratedPuzzles/glow/glow_00001.txt"));
  Go("Close");
  Go("Play");
  ASSERT_EQ(CurrentSceneName(), "Puzzle");
  const PuzzleGrid& puzzle = Find<PuzzleManager>()->GetPuzzle();
  EXPECT_THAT(puzzle.GetLines("thermo"),
              testing::ElementsAre(testing::Field(
                  &Line::positions, std::vector<GridPosition>{{2, 2}, {2, 3}, {3, 4}, {4, 4}})));
  EXPECT_EQ(puzzle.cages.size(), 1u);
  Screenshot("editor-playing");

  SolveByClicks();
  EXPECT_TRUE(LevelManager::instance->CompletedLevels().contains("glow_00001"));
  Screenshot("editor-won");
  Go("Continue");
  EXPECT_EQ(CurrentSceneName(), "EditorLevelSelectNew");
  // The list was reached through the analyzer's Play, so the way back ends there and not on the
  // main menu, with the analysis still found.
  GoBack();
  EXPECT_EQ(CurrentSceneName(), "EditorPuzzleAnalyzer");
  EXPECT_TRUE(Shows("Analysis Found\n\n2 analyzed out of 2"));
}

TEST_F(AuthoringTest, TheFillIsAMoveThatWinsNoStarOrTime) {
  SaveEasyPuzzle("easy");
  Go("Saved Puzzles");
  Go("easy");
  Go("Play");
  PuzzleManager& manager = *Find<PuzzleManager>();
  Press(Key::F);
  Advance(3);
  EXPECT_TRUE(manager.IsLevelWon());
  EXPECT_TRUE(Shows("Continue"));
  // The board counts as won and offers Continue, yet the level must not be recorded as completed.
  EXPECT_FALSE(LevelManager::instance->IsLevelCompleted("easy"));
  Screenshot("editor-filled-in");

  // One undo has to empty all nine open cells, which shows that the fill is a single move.
  manager.OnToolSelected(Tool::UndoTool);
  for (int column = 1; column <= kGridSize; ++column) {
    EXPECT_EQ(manager.GetCellObjectAtPos({1, column})->GetValue(), 0) << column;
  }

  // The way back from the settings rebuilds the solved board, which wins again.
  manager.OnToolSelected(Tool::RedoTool);
  manager.GoToSettings();
  Settle();
  GoBack();
  Advance(3);
  // The manager is looked up again because the earlier reference belongs to the board that was
  // left for the settings.
  EXPECT_TRUE(Find<PuzzleManager>()->IsLevelWon());
  EXPECT_FALSE(LevelManager::instance->IsLevelCompleted("easy"));

  // The next game is played.
  Go("Continue");
  Go("easy");
  Go("Play");
  SolveByClicks();
  // Having been filled in before does not keep the level from being completed by hand later.
  EXPECT_TRUE(LevelManager::instance->IsLevelCompleted("easy"));
}

TEST_F(AuthoringTest, ProjectsAreOpenedOrRefused) {
  Go("Change Project");
  Go("Open");
  // Blanks around a name do not count: “ abc ” is five characters as typed but three once trimmed,
  // one short of the four that a name needs. The other two are a reserved folder name and a name
  // with slashes.
  for (const char* name : {" abc ", "ValidGrids", "a/b/c"}) CreateProject(name);
  ASSERT_EQ(CurrentSceneName(), "EditorProjectSelector");
  EXPECT_EQ(PE_PuzzleEditor::PROJECT_NAME, "default");

  CreateProject(" First ");
  Go("Change Project");
  // The project made from “ First ” was stored without its blanks, so this name is already taken.
  CreateProject("First");
  EXPECT_TRUE(Shows("of that name already"));
  CreateProject("Second");
  // Opening a project must not carry over the level name of the one before; it goes back to
  // “temp”, as checked below.
  PE_PuzzleManager::LEVEL_NAME = "other";
  Go("Change Project");
  Pick(*Find<PE_ProjectSelector>()->projectDropdown, "First");
  Go("Open");
  EXPECT_EQ(PE_PuzzleEditor::PROJECT_NAME, "First");
  EXPECT_EQ(PE_PuzzleManager::LEVEL_NAME, "temp");
}

// A name is told as it is typed why it could never be a project, and a long one that is taken
// shows on the main menu within its label.
TEST_F(AuthoringTest, AProjectNameIsCheckedAsItIsTyped) {
  // The longest name allowed has 255 characters, as the case of 260 being 5 too long shows. Adding
  // “é”, two bytes in UTF-8, must be reported as one character too many, so length is counted in
  // characters and not in bytes.
  const std::string longest(kLongestProjectName, 'W');
  Workspace::Current().CreateProject("First");
  Go("Change Project");
  const std::pair<std::string, const char*> refused[] = {
      {"a/b", "cannot be used"},
      {"validgrids", "kept for the folder of solved grids"},
      {"First", "of that name already"},
      {longest + "é", "1 character too long"},
      {std::string(260, 'W'), "5 characters too long"}};
  // The reference stays good through the loop because a refused name never leaves this scene. The
  // code that opens the scene again looks the selector up anew.
  PE_ProjectSelector& selector = *Find<PE_ProjectSelector>();
  for (const auto& [name, reason] : refused) {
    Fill(*selector.newProjectField, name);
    EXPECT_TRUE(Shows(reason)) << "as typed: " << reason;
    Go("Create");
    EXPECT_EQ(CurrentSceneName(), "EditorProjectSelector") << reason;
    EXPECT_TRUE(Shows(reason)) << "at Create: " << reason;
  }
  Fill(*selector.newProjectField, "abc");
  // A short name may still grow, so typing shows a plain hint about the length; the refusal,
  // worded differently, comes at Create.
  EXPECT_TRUE(Shows("Its name needs four characters or more.")) << "nothing told while typed";
  Go("Create");
  EXPECT_TRUE(Shows("A project's name needs four characters or more."));
  ScreenshotEveryWay("editor-project-name-too-long", [&] {
    Open("EditorProjectSelector");
    Fill(*Find<PE_ProjectSelector>()->newProjectField, std::string(260, 'W'));
  });

  Open("EditorProjectSelector");
  CreateProject(longest);
  ASSERT_EQ(PE_PuzzleEditor::PROJECT_NAME, longest);
  const Text& label = *Find<PE_ProjectName>()->Object().Get<Text>();
  EXPECT_TRUE(label.GetText().ends_with("…")) << label.GetText();
  // The ellipsis takes three bytes in UTF-8. What stands before it must be an unchanged beginning
  // of the name.
  EXPECT_TRUE(longest.starts_with(label.GetText().substr(0, label.GetText().size() - 3)));
  EXPECT_TRUE(label.CurrentLayout().fits);
  ScreenshotEveryWay("editor-long-project-name", [&] { Open("EditorMainMenu"); });
  Open("EditorProjectSelector");
  Pick(*Find<PE_ProjectSelector>()->projectDropdown, "First");
  Go("Open");
  EXPECT_EQ(Find<PE_ProjectName>()->Object().Get<Text>()->GetText(), "First");
}

TEST_F(AuthoringTest, TheHintTestExplainsSavedPuzzles) {
  Go("Test Hints");
  ClickText("Explain");
  EXPECT_TRUE(Shows("no saved puzzles yet"));

  SaveEasyPuzzle("easy");
  SaveEasyPuzzle("gone");
  SaveEasyPuzzle("loose", 2);
  // An empty grid can be filled in many ways, so it gets the same answer as “loose”.
  Project::Current().SaveCompletePuzzleFromEditor("blank", {}, "");
  Open("EditorPuzzleHints");
  // The file is removed after the screen has been opened, so its name can still be picked from the
  // list while the file itself is gone.
  RemoveFile(PathOf("SavedPuzzles/gone.txt"));
  const std::pair<const char*, const char*> cases[] = {
      {"easy", "r1c9"},
      {"loose", "this puzzle has more than one solution"},
      {"blank", "this puzzle has more than one solution"},
      {"gone", "cannot be read"}};
  for (const auto& [puzzle, words] : cases) {
    Pick(*Find<HintTestScreen>()->levelDropdown, puzzle);
    ClickText("Explain");
    EXPECT_TRUE(Shows(words)) << puzzle;
  }
  // Trying to explain a missing puzzle must not create its file.
  EXPECT_FALSE(PathExists(PathOf("SavedPuzzles/gone.txt")));
  ScreenshotEveryWay("hint-test-several-solutions", [this] {
    Open("EditorPuzzleHints");
    Pick(*Find<HintTestScreen>()->levelDropdown, "loose");
    ClickText("Explain");
  });
}

TEST_F(AuthoringTest, EveryScreenLeadsBack) {
  for (const char* entry :
       {"Edit Level", "Generate", "Analyze", "Saved Puzzles", "Test Hints", "Change Project"}) {
    Go(entry);
    EXPECT_NE(CurrentSceneName(), "EditorMainMenu") << entry;
    GoBack();
    // An ASSERT, because the next entry can be pressed only from the main menu.
    ASSERT_EQ(CurrentSceneName(), "EditorMainMenu") << entry;
  }
  Go("Settings");
  for (const char* entry : {"Gameplay", "Theme", "Video"}) {
    Go(entry);
    EXPECT_NE(CurrentSceneName(), "Settings") << entry;
    GoBack();
  }
  GoBack();
  ASSERT_EQ(CurrentSceneName(), "EditorMainMenu");

  SaveEasyPuzzle("easy");
  // Only the first entry spells out std::pair: the type of the list is deduced from it, and the
  // second pair of braces is converted to that type.
  for (const auto& [choice, scene] :
       {std::pair{"Main Menu", "EditorMainMenu"}, {"Puzzle Select", "EditorLevelSelectNew"}}) {
    Go("Saved Puzzles");
    Go("easy");
    Go("Play");
    ClickPuzzleButton("SettingsButton");
    // A visit to the settings must lead back into the puzzle, whose own back button then offers
    // the two choices.
    GoBack();
    ASSERT_EQ(CurrentSceneName(), "Puzzle");
    ClickPuzzleButton("BackButton");
    Go(choice);
    EXPECT_EQ(CurrentSceneName(), scene);
  }
}

// Takes pictures of the editor's pages with real content in them. The level is drawn and saved
// first because the generator, the analyzer and the hint page work on what the steps before have
// left on disk.
TEST_F(AuthoringTest, Gallery) {
  Go("Edit Level");
  Pick(*Editor().gameStyleDropdown, "arrow_killer");
  Tap("Line", {{2, 2}, {2, 3}, {3, 4}, {3, 4}});
  Tap("Cage", {{7, 7}, {7, 8}, {8, 8}, {7, 7}, {5, 1}, {6, 1}, {6, 1}, {4, 8}, {4, 9}, {4, 9}});
  Pick(*Editor().gameStyleDropdown, "thermometer");
  Tap("Line", {{8, 2}, {8, 3}, {7, 4}, {6, 4}, {6, 4}});
  Tap("Given", {{1, 1}, {5, 5}, {9, 9}, {7, 7}});
  Tap("Empty", {{1, 9}, {9, 1}});
  Tap("Even", {{2, 7}});
  Tap("Odd", {{3, 7}});
  // The three 3s share no row, column or box, so they do not rule each other out.
  Tap("3", {{1, 1}, {5, 5}, {8, 3}});
  ClickText("Save");
  // This cage and this line get no closing tap and come after Save, so the pictures show them half
  // drawn and they are not part of the saved level.
  Tap("Cage", {{9, 5}, {9, 6}});
  Tap("Line", {{5, 7}, {6, 6}});
  Resize(kTablet);
  Screenshot("editor-sketching");
  Resize({kTablet.height, kTablet.width});
  Screenshot("editor-sketching-upright");
  Go("Generate");
  GenerateUntil(1);
  // Needs the file that GenerateUntil has just brought about, and gives the hint page a saved
  // puzzle to explain.
  Project::Current().CopyIntoSavedPuzzles(PathOf("GeneratedPuzzles/temp/temp_00001.txt"), "First");

  const std::pair<const char*, const char*> screens[] = {{"MainMenu", nullptr},
                                                         {"ProjectSelector", nullptr},
                                                         {"PuzzleEditor", nullptr},
                                                         {"PuzzleGenerator", "Start"},
                                                         {"PuzzleAnalyzer", "Show Techniques"},
                                                         {"PuzzleHints", "Explain"},
                                                         {"LevelSelectNew", nullptr}};
  for (const auto& screen : screens) {
    const std::string scene = std::string("Editor") + screen.first;
    ScreenshotEveryWay(scene, [&] {
      Open(scene);
      // A null second entry means that the page is pictured as it opens, with nothing clicked.
      if (screen.second) ClickText(screen.second);
      Frames(20);
    });
  }
}

}  // namespace
}  // namespace lanternfold
