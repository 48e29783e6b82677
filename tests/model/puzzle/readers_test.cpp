/*
 * Feeds puzzle text to the parser and checks the grid that comes out: header fields, lines, marks,
 * regions and error messages. Most tests go through Puzzle, which appends the cells of a full
 * board, so their text needs only the lines under test. The error cases call ParsePuzzleGrid
 * directly, because the appended cells would hide faults such as a missing cell or a bad size.
 */
#include <gmock/gmock.h>

#include "model/puzzle/format_error.h"
#include "model/puzzle/sample_puzzles.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// The byte order mark and carriage returns vanish. A title ends at its next colon but keeps its
// leading space, while rules and hints keep their colons. Keys are case-sensitive, so "Author"
// sets nothing, and magicSquareDiagonals counts only with a colon after it. The second wormPreview
// has too few fields and leaves the first in place.
TEST(GameReader, ReadsTheHeaderAndTheTexts) {
  const auto puzzle = Puzzle(
      "\xEF\xBB\xBFtitle: Sampler:cut\r\n"
      "//author:nobody\n"
      "Author:nobody\n"
      "difficulty: +4 \n"
      "magicSquareDiagonals\n"
      "tag:spring\n"
      "customString:disableSmartHints:cut\n"
      "customRule:  \n"
      "customRules:Rule A: one\r\n"
      "customRules:Rule B\n"
      "  hint:Box 5: look \r\n"
      "wormPreview:night:3:Night\n"
      "wormPreview:short:4");
  EXPECT_EQ(puzzle->info.title, " Sampler");
  EXPECT_EQ(puzzle->info.author, "");
  EXPECT_EQ(puzzle->info.difficulty, 4);
  EXPECT_FALSE(puzzle->isMagicSquare);
  EXPECT_TRUE(Puzzle("magicSquareDiagonals:")->isMagicSquare);
  EXPECT_TRUE(puzzle->HasTag(" spring "));
  EXPECT_TRUE(puzzle->HasCustomString("disableSmartHints"));
  EXPECT_EQ(puzzle->customRules, "Rule A: one\n\nRule B");
  EXPECT_THAT(puzzle->hints, ElementsAre("Box 5: look "));
  EXPECT_THAT(puzzle->wormPreview, ::testing::FieldsAre("night", 3, "Night"));
}

TEST(GameReader, FilesLinesByFamilyAndTiesThemToTheirPuzzle) {
  auto puzzle =
      Puzzle("line:renban/pink_mod_6:2,2:2,3\npillArrowLine:6,1\narrowLine:5,5\nline:1,1:1,2");
  // The families come in a fixed order, neither that of the text nor alphabetical; a line without
  // a type is a thermo.
  EXPECT_THAT(puzzle->GetLineTypes(), ElementsAre("thermo", "arrow", "pill_arrow", "renban"));
  EXPECT_EQ(puzzle->GetNumLines(), 4);
  EXPECT_EQ(puzzle->GetLines("thermo").at(0).positions, (Positions{{1, 1}, {1, 2}}));
  for (const auto& [family, lines] : puzzle->allLines)
    EXPECT_EQ(lines.at(0).Grid(), puzzle) << family;

  const Line renban = puzzle->GetLines("renban").at(0);
  EXPECT_EQ(renban.lineType, "renban/pink_mod_6");
  // A line does not keep its puzzle alive: the copy outlives the grid, and Grid() then gives null.
  puzzle.reset();
  EXPECT_EQ(renban.Grid(), nullptr);
}

TEST(GameReader, ReadsEveryKindOfMark) {
  const auto puzzle = Puzzle(
      "clue:0:3:15\nclue:10:10:7:little_killer:ul\n"
      "cage:hideSum:override=7:4,4:4,5\n"
      "clone:2:1,1\nclone:1:3,3\nclone:2:3,3\n"
      "noFogPositions:5,5\n"
      "maxCell:1:2\ntrioSquare:1:3\nstamp:moat:1:4\n"
      "cellData:cornerText:2,3:old\ncellData:cornerText:2,3:new\ncornerData:quadruple:2,3:1,2\n"
      "edgeType:1:1:1:2:sumDot\nedgeType:2:1:2:2:squiggle");
  EXPECT_EQ(puzzle->clues.at({0, 3}).clueType, "sandwich");
  EXPECT_EQ(puzzle->clues.at({10, 10}).clueInfo, "ul");
  // Clues outside the board widen the bounds: (0, 3) brings in row 0, but no clue lies in column
  // 0, so the left edge stays at 1.
  EXPECT_EQ(puzzle->GetTopLeftPosition(), GridPosition(0, 1));
  EXPECT_EQ(puzzle->GetBottomRightPosition(), GridPosition(10, 10));
  // The clue gives "15", the given cell "3", and the cell that is not given an empty string.
  EXPECT_EQ(puzzle->GetStringAtPosition({0, 3}) + puzzle->GetStringAtPosition({1, 3}) +
                puzzle->GetStringAtPosition({2, 3}),
            "153");

  const Cage& cage = puzzle->cages.at(0);
  EXPECT_TRUE(cage.hideSum && cage.overrideNumber);
  EXPECT_EQ(cage.num, 7);
  EXPECT_EQ(cage.GetPositions(), (Positions{{4, 4}, {4, 5}}));

  EXPECT_EQ(puzzle->GetCloneIndexAtPosition({3, 3}), 2);
  EXPECT_EQ(puzzle->GetCloneIndexAtPosition({4, 4}), 0);
  // One of the 81 cells is exempt from fog.
  EXPECT_EQ(puzzle->startingFog.size(), 80u);
  EXPECT_FALSE(puzzle->IsStartingFog({5, 5}));
  EXPECT_EQ(puzzle->GetCellOverlays("max"), (Positions{{1, 2}}));
  EXPECT_EQ(puzzle->GetCellOverlays("trioSquare"), (Positions{{1, 3}}));
  EXPECT_EQ(puzzle->GetCellOverlays("moat"), (Positions{{1, 4}}));
  EXPECT_EQ(puzzle->cellData.at({2, 3}).cellDataInfo, "new");
  EXPECT_EQ(puzzle->cornerData.at({2, 3}), (CornerData{{2, 3}, "quadruple", "1,2"}));
  // Both edges are asked for with their cells swapped, so the order of the two must not matter. An
  // unknown type such as "squiggle" reads as KropkiEmpty.
  EXPECT_TRUE(puzzle->HasSumDotConnection({1, 2}, {1, 1}));
  EXPECT_EQ(puzzle->overrideEdgeTypes.Find({2, 2}, {2, 1}), EdgeType::KropkiEmpty);
}

TEST(GameReader, AddsTheBoxesOfTheBoardAfterTheTextsOwnRegions) {
  const auto nine = Puzzle("cellContainer:1,1:5,5:1,1");
  ASSERT_EQ(nine->cellContainers.size(), 10u);
  EXPECT_EQ(nine->cellContainers[0].cellPositions, (Positions{{1, 1}, {5, 5}}));
  // Index 0 is the text's own region, so index 6 is box 6, rows 4 to 6 and columns 7 to 9, and its
  // second cell is (4, 8).
  EXPECT_EQ(nine->cellContainers[6].cellPositions.at(1), GridPosition(4, 8));
  EXPECT_EQ(Puzzle("", 6)->cellContainers.at(1).cellPositions,
            (Positions{{1, 4}, {1, 5}, {1, 6}, {2, 4}, {2, 5}, {2, 6}}));
  // Vertical boxes are three rows by two columns, numbered downwards, with their cells listed
  // column by column.
  EXPECT_EQ(Puzzle("variant:vertical_six_by_six", 6)->cellContainers.at(1).cellPositions,
            (Positions{{4, 1}, {5, 1}, {6, 1}, {4, 2}, {5, 2}, {6, 2}}));
  EXPECT_TRUE(Puzzle("style:irregular", 8)->cellContainers.empty());
}

TEST(GameReader, NamesTheLineAndItsFault) {
  const std::pair<const char*, const char*> cases[] = {
      {"cell:3:4:1:true\n\ncell:3:4:2:true",
       "Grid already contains a cell at position: (3, 4) (line 3)"},
      {"clue:0:1:5\nclue:0:1:6", "Grid already contains a clue at position: (0, 1) (line 2)"},
      {"", "invalid grid size: 0"},
      {"cell:8:1:1:true", "invalid grid size: 8"},
      {"cell:6:6:1:true", "no cell at position (1, 1)"},
      {"style:irregular\ncellContainer:2,2", "no cell at position (2, 2) (line 2)"},
      {"cell:1:1:5", "\"cell\" has too few fields (line 1)"},
      {"cell:1:1:5:yes", "\"yes\" is neither true nor false (line 1)"},
      {"cell:1:1:10:true", "10 is not a digit (line 1)"},
      {"cage:override", "\"override\" is not a number (line 1)"},
      {"line:1,1:2", "\"2\" is not a position (line 1)"},
      {"evenCell:2147483647:1", "position (2147483647, 1) is outside the board (line 1)"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([text = text] { PuzzleGrid::ParsePuzzleGrid(text); },
                ThrowsMessage<FormatError>(StrEq(message)));
  }
}

}  // namespace
}  // namespace lanternfold
