/*
 * Drives the level editor as a user would, with buttons, keys, fields and taps on cells, then
 * checks the outcome in the live grid, in the objects on screen and in the project's files. The
 * fixture's tests start with the level temp open, and the helpers act on whichever editor is
 * current. Tests of drawing and tools mostly compare the grid with the cells tapped, while tests
 * of saving compare file text with what the puzzle writers make of an expected grid. Where a name,
 * sum or board is refused, they also check that the earlier level and its files are left as they
 * were.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "board/lines/arrow_line_object.h"
#include "board/lines/line_object.h"
#include "board/lines/thermo_line_object.h"
#include "editor/screens/editing/pe_editor_tool_button.h"
#include "editor/screens/editing/styles.h"
#include "editor/screens/pe_puzzle_generator.h"
#include "editor/workspace/file_tree.h"
#include "editor/workspace/names.h"
#include "editor/workspace/project.h"
#include "editor/workspace/project_progress.h"
#include "editor/workspace/puzzle_writers.h"
#include "engine/scene/scene.h"
#include "progress/level_manager.h"
#include "support/files.h"
#include "testing/editor_test.h"

namespace lanternfold {
namespace {

using Cells = std::vector<GridPosition>;
using CellType = PE_PuzzleGrid::CellType;

class LevelEditorTest : public EditorTest {
 protected:
  // The base set-up has to run first, because Go needs a scene with a button to follow.
  void SetUp() override {
    EditorTest::SetUp();
    Go("Edit Level");
  }
  // Looks the grid up on each call, since a change of scene can put another editor in place. Call
  // it again after Go or Open instead of keeping the reference.
  static PE_PuzzleGrid& Grid() { return Editor().puzzle; }

  // A whole solution, whose first row reads 1 to 9.
  static PE_PuzzleGrid Solved() {
    PE_PuzzleGrid grid;
    for (const GridPosition cell : kAllPositions) {
      // Each row is the first one shifted: by 3 from row to row within a band of boxes, and by 1
      // more from band to band. Rows 1, 2 and 3 start with 1, 4 and 7, and row 4 has shift 9 + 1 =
      // 10, so it starts with 10 % 9 + 1 = 2. That keeps rows, columns and boxes free of repeats.
      grid.cells[cell] = ((cell.row - 1) * 3 + (cell.row - 1) / 3 + cell.column - 1) % 9 + 1;
    }
    return grid;
  }

  // Return enters the name. Tests of what happens while a name is still being typed call Fill
  // alone.
  void Name(std::string_view name) {
    Fill(*Editor().levelNameField, name);
    Press(Key::Return);
  }
  // Settles on both sides of the click: first so that the question is there to be answered, then
  // so that the effect of the answer can be checked.
  void Answer(std::string_view choice) {
    Settle();
    ClickText(choice);
    Settle();
  }
};

TEST_F(LevelEditorTest, KeysChooseToolsAndOnlyThatButtonIsOutlined) {
  // The order matters, because Space depends on the tool before it: from a digit it goes to
  // Generic, and from there round Given, Empty and back to Generic.
  const std::pair<Key, PE_Tool> steps[] = {
      {Key::Keypad7, PE_Tool::Seven}, {Key::Space, PE_Tool::Generic},
      {Key::Space, PE_Tool::Given},   {Key::Space, PE_Tool::Empty},
      {Key::Space, PE_Tool::Generic}, {Key::Backspace, PE_Tool::Zero},
      {Key::Digit3, PE_Tool::Three}};
  for (const auto& [key, tool] : steps) {
    Press(key);
    for (const auto* button : FindAll<PE_EditorToolButton>()) {
      EXPECT_EQ(button->outline->GetColor().a, button->tool == tool ? 1 : 0);
    }
  }
  // Filling the field leaves the keyboard with it, so the 5 is text and the tool stays at Three
  // from the last step.
  Fill(*Editor().levelNameField, "");
  Press(Key::Digit5);
  EXPECT_EQ(Editor().currentTool, PE_Tool::Three) << "typing a name chooses no tool";
}

TEST_F(LevelEditorTest, CellToolsSetDigitsTypesAndParity) {
  // Later taps undo earlier ones on purpose. Cell (9,9) gets a 4 and loses it, and (1,3) becomes
  // Given and then Generic again through Either.
  Tap("4", {{1, 1}, {9, 9}});
  ClickObject("No Digit");
  Tap("", {{9, 9}});
  Tap("Given", {{1, 1}, {1, 3}});
  Tap("Empty", {{1, 2}});
  Tap("Either", {{1, 3}});
  Tap("Odd", {{2, 1}, {2, 2}, {2, 3}});
  // A cell has one parity at most, so Even takes (2,2) and (2,3) out of the odd cells. The second
  // tap on (2,3) removes its mark altogether, which leaves (2,1) odd and (2,2) even.
  Tap("Even", {{2, 2}, {2, 3}, {2, 3}});

  EXPECT_EQ(Editor().CellAt({1, 1}).text->GetText(), "4");
  EXPECT_EQ((Grid().cells[{9, 9}]), 0);
  EXPECT_EQ(Grid().cellTypes[0], CellType::Given);
  EXPECT_EQ(Grid().cellTypes[1], CellType::Empty);
  EXPECT_EQ(Grid().cellTypes[2], CellType::Generic);
  EXPECT_EQ(Editor().CellAt({1, 1}).GetColor(), (Color{0.5f, 1, 0.5f}));
  EXPECT_EQ(Grid().oddCells.Edit(), (Cells{{2, 1}}));
  EXPECT_EQ(Grid().evenCells.Edit(), (Cells{{2, 2}}));
  EXPECT_EQ(Editor().CellAt({2, 3}).topSR->GetSprite(), Sprite{});
}

TEST_F(LevelEditorTest, LinesTakeKingStepsAndShowTheirDirection) {
  // The step from (2,2) to (4,4) is longer than a king's, and (1,1) is already on the line, so
  // both taps are ignored. The line stays unfinished while another tool is chosen: (2,3) then
  // extends it, and a second tap on that last cell finishes it.
  Tap("Line", {{1, 1}, {2, 2}, {4, 4}, {1, 1}});
  ClickText("Cage");
  Tap("Line", {{2, 3}, {2, 3}});
  ASSERT_THAT(Grid().GetLines("thermo"), testing::ElementsAre(testing::Field(
                                             &Line::positions, Cells{{1, 1}, {2, 2}, {2, 3}})));
  const Vec2 beside{0.3f, 0};  // Inside a bulb, outside the stem.
  // The offset is in cell units, so it is multiplied by the board's scale before it is added to a
  // world position.
  const auto pixelBeside = [&](GridPosition cell, Vec2 offset) {
    const SceneObject& view = Editor().CellAt(cell).Object();
    return PixelAt(view.WorldPosition().XY() + offset * Editor().Object().Scale());
  };
  // Cell (5,5) is untouched and gives the background to compare with. The start differs from it
  // because of the bulb, sampled on the side away from the stem, and the end has no bulb and
  // matches it.
  EXPECT_NE(pixelBeside({1, 1}, -beside), pixelBeside({5, 5}, beside));
  EXPECT_EQ(pixelBeside({2, 3}, beside), pixelBeside({5, 5}, beside));

  Pick(*Editor().gameStyleDropdown, "arrow_king");
  // The style now gives new lines the arrow family, and the doubled taps on (2,2) and (8,8) finish
  // two arrows. The first crosses the thermo at (2,2).
  Tap("", {{3, 1}, {2, 2}, {2, 2}, {7, 7}, {8, 8}, {8, 8}});
  EXPECT_EQ(FindAll<ArrowLineObject>().size(), 2u);

  // One tap erases both lines through (2,2), although their families differ. The arrow from (7,7)
  // does not touch the cell and stays.
  Tap("Erase line", {{2, 2}});
  EXPECT_TRUE(FindAll<ThermoLineObject>().empty());
  EXPECT_THAT(Grid().GetLines("arrow"),
              testing::ElementsAre(testing::Field(&Line::positions, Cells{{7, 7}, {8, 8}})));
}

TEST_F(LevelEditorTest, PlainLinesStopShortOnlyWhereABasicLineEnds) {
  PE_PuzzleGrid grid;
  grid.style = "renban";
  // Two renban lines end together in (1,2), which must not shorten either. The third ends in
  // (3,2), where the basic line ends too.
  grid.allLines.Edit("renban") = {Line({{1, 1}, {1, 2}}), Line({{2, 2}, {1, 2}}),
                                  Line({{3, 1}, {3, 2}})};
  grid.allLines.Edit("basic") = {Line({{3, 3}, {3, 2}})};
  Editor().PopulateBoard(grid);
  Frames();
  std::vector<Vec2> ends;
  for (const LineObject* view : FindAll<LineObject>()) {
    ends.push_back(view->lineRenderer->Points().back());
  }
  // Positions are (column, -row), so (1,2) is drawn at (2,-1). The third line covers 0.8 of its
  // last step and stops at (1.8,-3), while the basic line keeps its full length.
  EXPECT_EQ(ends,
            (std::vector<Vec2>{{2, -1}, {2, -1}, Lerp(Vec2{1, -3}, Vec2{2, -3}, 0.8f), {2, -3}}));
}

TEST(EditorStyles, DecideTheFamilyOfANewLine) {
  // The family is found inside the style's name, whatever surrounds it: nc_arrow_king gives arrow.
  // A plural loses its last letter in equal_sum_lines, but between_lines is cut down to between.
  const std::pair<const char*, const char*> cases[] = {{"nc_arrow_king", "arrow"},
                                                       {"palindrome_knight", "palindrome"},
                                                       {"equal_sum_lines", "equal_sum_line"},
                                                       {"modular_lines", "modular_line"},
                                                       {"between_lines", "between"},
                                                       {"kropki_thermo", "thermo"}};
  for (const auto& [style, family] : cases) EXPECT_EQ(LineFamilyOf(style), family);
}

TEST_F(LevelEditorTest, CagesGrowOrthogonallyAndNeverOverlap) {
  // Cell (2,2) is refused at first, being only diagonal to (1,1), and joins once (1,2) links them.
  // Tapping (1,1) again closes the cage, so (2,2) can't start or join another, and (2,3) becomes a
  // cage of its own although it is adjacent.
  Tap("Cage", {{1, 1}, {2, 2}, {1, 2}, {2, 2}, {1, 1}, {2, 2}, {2, 3}, {2, 2}, {2, 3}});
  ASSERT_EQ(Grid().cages.size(), 2u);
  EXPECT_EQ(Grid().cages[0].GetPositions(), (Cells{{1, 1}, {1, 2}, {2, 2}}));
  EXPECT_EQ(Grid().cages[1].GetPositions(), (Cells{{2, 3}}));

  const Color firstTint{0.7565f, 0.635f, 0.555f};
  EXPECT_TRUE(Editor().CellAt({1, 2}).GetColor().IsCloseTo(firstTint));
  // The cage shows the total of its digits, 3 * 9 = 27.
  Tap("9", {{1, 1}, {1, 2}, {2, 2}});
  EXPECT_NE(FindText("27"), nullptr);

  // A tap outside any cage erases nothing. Erasing the first cage moves the second to the front of
  // the list, and since tints go by place in that list, (2,3) takes the first tint.
  Tap("Erase cage", {{5, 5}, {1, 2}});
  EXPECT_EQ(Editor().CellAt({1, 2}).GetColor(), kWhite);
  EXPECT_TRUE(Editor().CellAt({2, 3}).GetColor().IsCloseTo(firstTint));
}

TEST_F(LevelEditorTest, TransformsMoveEverything) {
  // Builds the same level around any two cells, with something of each kind on them. The lines run
  // in opposite directions, so a transform that reversed a line would show.
  const auto levelAround = [](GridPosition a, GridPosition b) {
    PE_PuzzleGrid grid;
    grid.style = "arrow_killer";
    grid.cells[a] = 7;
    grid.cellTypes[b] = CellType::Given;
    grid.AddLine(Line({a, b}), "thermo");
    grid.AddLine(Line({b, a}), "arrow");
    grid.cages.push_back(Cage({a, b}));
    grid.oddCells.push_back(a);
    grid.evenCells.push_back(b);
    grid.sum = 12;
    return grid;
  };
  // The cells are where (1,2) and (1,3) must land. Flip turns row r into 10 - r and Mirror does so
  // with columns; a right turn takes (r,c) to (c,10 - r), so (1,2) goes to (2,9), and a left turn
  // takes it to (10 - c,r), which is (8,1).
  const std::tuple<const char*, GridPosition, GridPosition> cases[] = {
      {"Flip", {9, 2}, {9, 3}},
      {"Mirror", {1, 8}, {1, 7}},
      {"Turn right", {2, 9}, {3, 9}},
      {"Turn left", {8, 1}, {7, 1}}};
  for (const auto& [button, a, b] : cases) {
    Editor().PopulateBoard(levelAround({1, 2}, {1, 3}));
    ClickText(button);
    // Comparing the written text covers cells, types, lines, cages and parity at once, so a part
    // left behind by a transform fails here.
    EXPECT_EQ(PartialPuzzleText(Grid(), ""), PartialPuzzleText(levelAround(a, b), "")) << button;
    EXPECT_EQ(Grid().sum, 12);
    EXPECT_EQ(Editor().CellAt(a).text->GetText(), "7");
  }
}

TEST_F(LevelEditorTest, ARebuildDropsWhatIsInProgress) {
  Tap("Line", {{1, 1}});
  Tap("Cage", {{5, 5}});
  ClickText("Clear all");
  // If the cage begun before the clearing were still in progress, this second tap on (5,5) would
  // close it and the grid would hold a cage. The line is tried in the same way.
  Tap("", {{5, 5}});
  Tap("Line", {{1, 1}});
  EXPECT_TRUE(Grid().cages.empty());
  EXPECT_TRUE(Grid().GetLineTypes().empty());
}

TEST_F(LevelEditorTest, LevelsAreSavedUnderTheirTrimmedNameAndOpenedAgain) {
  Pick(*Editor().gameStyleDropdown, "killer");
  Tap("Cage", {{1, 1}, {1, 2}, {1, 1}});
  Fill(*Editor().sumField, "17");
  Fill(*Editor().levelNameField, " pair ");
  ClickText("Save");
  EXPECT_EQ(Editor().levelLoadDropdown->Options(), (std::vector<std::string>{"pair", "temp"}));

  Pick(*Editor().levelLoadDropdown, "temp");
  EXPECT_TRUE(Grid().cages.empty());
  Pick(*Editor().levelLoadDropdown, "pair");
  // An edit that is deliberately not saved. The check for 0 in this cell further down shows that
  // it was dropped on leaving.
  Tap("5", {{9, 9}});
  GoBack();
  Go("Leave without saving");
  Go("Edit Level");
  EXPECT_EQ(Grid().cages.size(), 1u);
  EXPECT_EQ((Grid().cells[{9, 9}]), 0) << "leaving saves nothing";
  EXPECT_EQ(Editor().gameStyleDropdown->ValueText(), "killer");
  EXPECT_EQ(Editor().sumField->GetText(), "17");

  const PE_PuzzleGrid solved = Solved();
  // Only the digits are replaced, so the cage, style and sum are still those read back from the
  // file.
  Grid().cells = solved.cells;
  Go("Play");
  EXPECT_EQ(ListedLevels(), std::vector<std::string>{"pair"});
}

// A refused sum leaves the one accepted before, which every way of saving writes.
TEST_F(LevelEditorTest, ARefusedSumKeepsTheSavedOne) {
  Fill(*Editor().sumField, "45");
  ClickText("Save");
  // Each way must end with the editor open, because the loop goes on using its fields. The tap
  // gives the second way an unsaved change to ask about.
  const std::pair<const char*, std::function<void()>> saves[] = {
      {"Save", [this] { ClickText("Save"); }}, {"the leaving question", [this] {
                                                  Tap("4", {{1, 1}});
                                                  GoBack();
                                                  Go("Save");
                                                  Go("Edit Level");
                                                }}};
  for (const auto& [how, save] : saves) {
    Fill(*Editor().sumField, "abc");
    Press(Key::Return);
    EXPECT_TRUE(Shows("The sum must be a whole number.")) << how;
    EXPECT_EQ(Editor().sumField->GetText(), "45") << how;
    // Not entered with Return, so the save itself meets the bad text and has to fall back on 45.
    Fill(*Editor().sumField, "4 5");
    save();
    EXPECT_THAT(Read("PartialPuzzles/temp.txt"), testing::HasSubstr("\nsum:45\n")) << how;
    // Picking the level again reads it from its file, which shows that 45 was stored and not
    // merely left in the field.
    Pick(*Editor().levelLoadDropdown, "temp");
    EXPECT_EQ(Editor().sumField->GetText(), "45") << how;
    EXPECT_EQ(Grid().sum, 45) << how;
  }
  EXPECT_EQ((Grid().cells[{1, 1}]), 4);
}

TEST_F(LevelEditorTest, PlayRefusesABoardThatCanNeverBeWonAndSaveSaysWhy) {
  using Change = void (*)(PE_PuzzleGrid&);
  // The swap keeps row 1 whole but repeats digits in columns 1 and 2. The thermo runs from the 2
  // in (1,2) to the 1 in (1,1), and digits must rise from the bulb.
  const std::pair<Change, const char*> cases[] = {
      {[](PE_PuzzleGrid& grid) { grid.cells.fill(0); }, "81 cells have no digit yet."},
      {[](PE_PuzzleGrid& grid) {
         grid.cells[{9, 9}] = 0;
       },
       "One cell has no digit yet."},
      {[](PE_PuzzleGrid& grid) {
         std::swap(grid.cells[{1, 1}], grid.cells[{1, 2}]);
       },
       "The digits break the puzzle's rules."},
      {[](PE_PuzzleGrid& grid) {
         grid.AddLine(Line({{1, 2}, {1, 1}}), "thermo");
       },
       "The digits break the puzzle's rules."}};
  Name("never");
  for (const auto& [change, reason] : cases) {
    PE_PuzzleGrid grid = Solved();
    change(grid);
    Editor().PopulateBoard(std::move(grid));
    Go("Play");
    // Stops the test at once, since the next case would otherwise run in the wrong scene.
    ASSERT_EQ(CurrentSceneName(), "EditorPuzzleEditor") << reason;
    EXPECT_TRUE(Shows(std::string(reason) + " Play needs a digit in every cell")) << reason;
    EXPECT_TRUE(Shows("Nothing was saved.")) << reason;
    EXPECT_FALSE(PathExists(PathOf("PartialPuzzles/never.txt"))) << reason;
  }

  // The board of the last case is still shown. Save accepts it as a draft and adds the reason,
  // whereas Play refused to write anything.
  ClickText("Save");
  EXPECT_TRUE(Shows("Saved “never”. The digits break the puzzle's rules. Play needs"));
  ScreenshotEveryWay("editor-play-refused", [&] {
    Open("EditorPuzzleEditor");
    Name("never");
    Go("Play");
  });
  EXPECT_NE(Read("PartialPuzzles/never.txt"), "");
  EXPECT_FALSE(PathExists(PathOf("SavedPuzzles/never.txt")));
  Editor().PopulateBoard(Solved());
  Go("Play");
  EXPECT_EQ(ListedLevels(), std::vector<std::string>{"never"});
}

TEST_F(LevelEditorTest, SaveAndPlayAskBeforeReplacingAnotherPuzzle) {
  Editor().PopulateBoard(Solved());
  Name("first");
  ClickText("Save");
  const std::string first = Read("PartialPuzzles/first.txt");
  // The open level is now temp, with an empty board, so the name first belongs to another level.
  Pick(*Editor().levelLoadDropdown, "temp");
  Name("first");
  ClickText("Save");
  Settle();
  EXPECT_TRUE(Shows("Another level of this project has this name."));
  Answer("Close");
  EXPECT_EQ(Read("PartialPuzzles/first.txt"), first);
  EXPECT_EQ(PE_PuzzleManager::LEVEL_NAME, "temp");

  ClickText("Save");
  Answer("Replace");
  // Replacing writes the board on screen, which is temp's empty one, and makes first the open
  // level. That is why the next save asks nothing.
  EXPECT_EQ(Read("PartialPuzzles/first.txt"), PartialPuzzleText(PE_PuzzleGrid(), "0"));
  EXPECT_EQ(PE_PuzzleManager::LEVEL_NAME, "first");
  Tap("5", {{1, 1}});
  ClickText("Save");
  Settle();
  EXPECT_TRUE(Shows("Saved “first”.")) << "its own level is saved without a question";

  // Another puzzle of that name, won once and marked to play again, and a game in progress on it.
  Write("SavedPuzzles/shared.txt", "style:classic\n");
  UseProjectProgress(Project::Current());
  LevelManager::instance->OnLevelWon("shared", 75);
  LevelManager::instance->AddHollowStar("shared");
  Write("Progress/shared.txt", "levelName:shared\n");
  Editor().PopulateBoard(Solved());
  Name("shared");
  Go("Play");
  EXPECT_TRUE(Shows("A different saved puzzle has this name"));
  Answer("Close");
  ScreenshotEveryWay("editor-replace-question", [&] {
    Open("EditorPuzzleEditor");
    Editor().PopulateBoard(Solved());
    Name("shared");
    Go("Play");
  });
  Answer("Close");
  EXPECT_EQ(CurrentSceneName(), "EditorPuzzleEditor");
  EXPECT_EQ(Read("SavedPuzzles/shared.txt"), "style:classic\n");

  Go("Play");
  Answer("Replace");
  EXPECT_EQ(CurrentSceneName(), "EditorLevelSelectNew");
  // The file, the game in progress and the recorded win belong to the puzzle that was replaced, so
  // all of them must go together.
  EXPECT_EQ(Read("SavedPuzzles/shared.txt"), CompletePuzzleText(Solved(), "0"));
  EXPECT_FALSE(PathExists(PathOf("Progress/shared.txt")));
  // Reads the progress again, so that the checks below see what was stored and not what was still
  // in memory.
  LevelManager::instance->LoadData();
  EXPECT_FALSE(LevelManager::instance->IsLevelCompleted("shared")) << "its star and time are gone";
  EXPECT_FALSE(LevelManager::instance->IsLevelMarkedReplay("shared"));

  // A new game in progress on the puzzle just written. Playing the unchanged level gives the same
  // puzzle, so there is no question and this file must survive.
  Write("Progress/shared.txt", "levelName:shared\n");
  GoBack();
  Go("Edit Level");
  Go("Play");
  EXPECT_EQ(CurrentSceneName(), "EditorLevelSelectNew") << "the same puzzle replaces nothing";
  EXPECT_EQ(Read("Progress/shared.txt"), "levelName:shared\n");
}

TEST_F(LevelEditorTest, ALevelIsOpenOnlyOnceItsFileIsWritten) {
  // This reference belongs to the scene now open. It holds through the refused Generate, which
  // stays in the editor, but must not be used after the last one.
  const Dropdown& levels = *Editor().levelLoadDropdown;
  Name("draft");
  ClickText("Clear all");
  EXPECT_EQ(PE_PuzzleManager::LEVEL_NAME, "temp");
  EXPECT_EQ(levels.label->GetText(), "temp");

  // A file where the levels' folder should be.
  const std::string folder = PathOf("PartialPuzzles");
  // With a plain file under the folder's name, no level can be written there. The blocker has to
  // be removed before the real folder can take its name back.
  std::filesystem::rename(folder, folder + ".away");
  Write("PartialPuzzles", "");
  Name("blocked");
  ClickText("Save");
  EXPECT_TRUE(Shows("its file cannot be written"));
  // Generate saves the level first, so a failed write keeps the editor open with temp still the
  // open level.
  Go("Generate");
  EXPECT_EQ(CurrentSceneName(), "EditorPuzzleEditor");
  EXPECT_EQ(PE_PuzzleManager::LEVEL_NAME, "temp");
  EXPECT_EQ(levels.Options(), std::vector<std::string>{"temp"});
  EXPECT_EQ(levels.label->GetText(), "temp");

  RemoveFile(folder);
  std::filesystem::rename(folder + ".away", folder);
  Name("draft");
  Go("Generate");
  EXPECT_EQ(PE_PuzzleManager::LEVEL_NAME, "draft");
}

TEST_F(LevelEditorTest, ANameTooLongForItsFilesIsRefusedWhenTyped) {
  const std::string longest(kLongestLevelName, 'n');
  // The excess is counted in characters: é takes two bytes in UTF-8 but is 1 too many. The second
  // case fixes the limit at 238 - 10 = 228, so it must change along with kLongestLevelName.
  const std::pair<std::string, const char*> cases[] = {
      {longest + "é", "1 character too long"}, {std::string(238, 'n'), "10 characters too long"}};
  Editor().PopulateBoard(Solved());
  for (const auto& [name, reason] : cases) {
    Fill(*Editor().levelNameField, name);
    EXPECT_TRUE(Shows(reason)) << "before Enter: " << reason;
    Go("Play");
    EXPECT_TRUE(Shows(reason)) << reason;
  }
  Fill(*Editor().levelNameField, cases[0].first);
  Press(Key::Backspace);
  EXPECT_FALSE(Shows("too long")) << "once it fits";
  EXPECT_EQ(ListFilesBelow(PathOf("")).size(), 1u);

  Name(longest);
  Go("Play");
  EXPECT_EQ(ListedLevels(), std::vector{longest});
  PE_PuzzleGrid generated = Solved();
  // The number in the file name is one above the index passed, so 99'999 gives _100000, a digit
  // longer than the usual five. The longest name must leave room for that ending.
  EXPECT_TRUE(Project::Current().SaveCompletePuzzle(generated, longest, 99'999));
  EXPECT_TRUE(PathExists(PathOf("GeneratedPuzzles/" + longest + "/" + longest + "_100000.txt")));
  ScreenshotEveryWay("editor-name-too-long", [&] {
    Open("EditorPuzzleEditor");
    Fill(*Editor().levelNameField, cases[1].first);
  });
}

TEST_F(LevelEditorTest, NothingIsWrittenUnderARefusedName) {
  Tap("5", {{1, 1}});
  const std::pair<const char*, const char*> cases[] = {{"../escape", "cannot be used"},
                                                       {"", "needs a name"},
                                                       {"duneSaveData", "the program's own files"}};
  for (const auto& [name, reason] : cases) {
    Fill(*Editor().levelNameField, name);
    Go("Play");
    ASSERT_EQ(CurrentSceneName(), "EditorPuzzleEditor") << name;
    EXPECT_TRUE(Shows(reason)) << name;
  }
  // The project still holds its single file, and temp did not receive the 5 either: a refused name
  // does not fall back on the old one.
  EXPECT_EQ(ListFilesBelow(PathOf("")).size(), 1u);
  EXPECT_EQ(Read("PartialPuzzles/temp.txt"), "");
}

TEST_F(LevelEditorTest, AnUnreadableLevelIsNeverOverwritten) {
  const std::string damaged = "cell:1:one:5:given\n";
  Write("PartialPuzzles/damaged.txt", damaged);
  Tap("5", {{1, 1}});
  ClickText("Save");
  // The file has a word where a number belongs, so opening it fails and temp stays open with its
  // 5. The next save therefore goes to temp, not to the damaged file.
  Pick(*Editor().levelLoadDropdown, "damaged");
  EXPECT_EQ(Grid().cells[0], 5);
  EXPECT_EQ(PE_PuzzleManager::LEVEL_NAME, "temp");
  ClickText("Save");
  EXPECT_EQ(Read("PartialPuzzles/damaged.txt"), damaged);

  // Now the open level's own file is damaged. Generate would save the board over it, so it must
  // refuse and leave the text alone.
  Write("PartialPuzzles/temp.txt", damaged);
  Open("EditorPuzzleEditor");
  Go("Generate");
  EXPECT_EQ(CurrentSceneName(), "EditorPuzzleEditor");
  EXPECT_EQ(Read("PartialPuzzles/temp.txt"), damaged);
}

TEST_F(LevelEditorTest, TheGeneratorOnlyDisplaysAndSendsAnInvalidLevelBack) {
  // Two 5s in one row make the level invalid, which the generator reports once it is started.
  Tap("5", {{1, 1}, {1, 2}});
  Go("Generate");
  Press(Key::Digit3);
  Tap("", {{1, 1}});
  EXPECT_EQ(Grid().cells[0], 5) << "the level is shown, and the tap writes nothing";

  ClickText("Start");
  Frames();
  const std::string& failure = Find<PE_PuzzleGenerator>()->Failure();
  // An empty message is ruled out first, so that the search for it on screen means something.
  EXPECT_TRUE(!failure.empty() && Shows(failure));
  Go("Edit Level");
  EXPECT_EQ(Grid().cells[1], 5);
}

}  // namespace
}  // namespace lanternfold
