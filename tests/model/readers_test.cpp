/*
 * Feeds short puzzle texts to the game's and the editor's readers and checks the grids they build.
 * Puzzle() supplies the cells around the lines it is given, while the fault cases hand bare text
 * to PuzzleGrid::ParsePuzzleGrid, so the reported line numbers are those of the text shown.
 * PE_PuzzleGrid::ParsePuzzleGrid reads a dialect of its own, and the last test runs mutated seeds
 * through a check that must not throw.
 */
#include <gmock/gmock.h>

#include "fuzz/mutations.h"
#include "fuzz/puzzle_text_checks.h"
#include "model/sample_puzzles.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Keys match by exact case, after leading blanks, and the byte order mark and carriage returns are
// dropped. The title ends at the line's second colon but keeps its leading blank.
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
  // Rules keep their colons and are joined by an empty line; the blank customRule adds nothing.
  EXPECT_EQ(puzzle->customRules, "Rule A: one\n\nRule B");
  EXPECT_THAT(puzzle->hints, ElementsAre("Box 5: look "));
  // The later entry has too few fields and leaves the complete one in place.
  EXPECT_THAT(puzzle->wormPreview, ::testing::FieldsAre("night", 3, "Night"));
}

TEST(GameReader, FilesLinesByFamilyAndTiesThemToTheirPuzzle) {
  auto puzzle =
      Puzzle("line:renban/pink_mod_6:2,2:2,3\npillArrowLine:6,1\narrowLine:5,5\nline:1,1:1,2");
  // The order is neither that of the text, which starts with renban, nor the alphabet's. A line
  // without a type counts as thermo.
  EXPECT_THAT(puzzle->GetLineTypes(), ElementsAre("thermo", "arrow", "pill_arrow", "renban"));
  EXPECT_EQ(puzzle->GetNumLines(), 4);
  EXPECT_EQ(puzzle->GetLines("thermo").at(0).positions, (Positions{{1, 1}, {1, 2}}));
  for (const auto& [family, lines] : puzzle->allLines)
    EXPECT_EQ(lines.at(0).Grid(), puzzle) << family;

  // This must be a copy, since a reference into the puzzle would dangle after the reset below.
  const Line renban = puzzle->GetLines("renban").at(0);
  EXPECT_EQ(renban.lineType, "renban/pink_mod_6");
  puzzle.reset();
  // A line does not keep its puzzle alive: once the last owner is gone, Grid() gives null.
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
  // Clues outside the board widen its bounds: (0, 3) brings in row 0 but not column 0, hence (0,
  // 1).
  EXPECT_EQ(puzzle->GetTopLeftPosition(), GridPosition(0, 1));
  EXPECT_EQ(puzzle->GetBottomRightPosition(), GridPosition(10, 10));
  // The clue gives "15", the given digit at (1, 3) gives "3", and the hidden digit at (2, 3) adds
  // nothing.
  EXPECT_EQ(puzzle->GetStringAtPosition({0, 3}) + puzzle->GetStringAtPosition({1, 3}) +
                puzzle->GetStringAtPosition({2, 3}),
            "153");

  const Cage& cage = puzzle->cages.at(0);
  EXPECT_TRUE(cage.hideSum && cage.overrideNumber);
  EXPECT_EQ(cage.num, 7);
  EXPECT_EQ(cage.GetPositions(), (Positions{{4, 4}, {4, 5}}));

  EXPECT_EQ(puzzle->GetCloneIndexAtPosition({3, 3}), 2);
  EXPECT_EQ(puzzle->GetCloneIndexAtPosition({4, 4}), 0);
  EXPECT_EQ(puzzle->startingFog.size(), 80u);
  EXPECT_FALSE(puzzle->IsStartingFog({5, 5}));
  EXPECT_EQ(puzzle->GetCellOverlays("max"), (Positions{{1, 2}}));
  EXPECT_EQ(puzzle->GetCellOverlays("trioSquare"), (Positions{{1, 3}}));
  EXPECT_EQ(puzzle->GetCellOverlays("moat"), (Positions{{1, 4}}));
  // A second entry for the same cell replaces the first, whereas a repeated cell or clue line is
  // an error.
  EXPECT_EQ(puzzle->cellData.at({2, 3}).cellDataInfo, "new");
  EXPECT_EQ(puzzle->cornerData.at({2, 3}), (CornerData{{2, 3}, "quadruple", "1,2"}));
  EXPECT_TRUE(puzzle->HasSumDotConnection({1, 2}, {1, 1}));
  EXPECT_EQ(puzzle->overrideEdgeTypes.Find({2, 2}, {2, 1}), EdgeType::KropkiEmpty);
}

TEST(GameReader, AddsTheBoxesOfTheBoardAfterTheTextsOwnRegions) {
  const auto nine = Puzzle("cellContainer:1,1:5,5:1,1");
  ASSERT_EQ(nine->cellContainers.size(), 10u);
  EXPECT_EQ(nine->cellContainers[0].cellPositions, (Positions{{1, 1}, {5, 5}}));
  // The text's region sits at 0, so index 6 is the sixth box, rows 4 to 6 by columns 7 to 9, whose
  // second cell is (4, 8).
  EXPECT_EQ(nine->cellContainers[6].cellPositions.at(1), GridPosition(4, 8));
  EXPECT_EQ(Puzzle("", 6)->cellContainers.at(1).cellPositions,
            (Positions{{1, 4}, {1, 5}, {1, 6}, {2, 4}, {2, 5}, {2, 6}}));
  // Vertical boxes are three rows by two columns, counted down the board first, with their cells
  // listed column by column.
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

TEST(EditorReader, ReadsItsOwnDialect) {
  const auto grid = PE_PuzzleGrid::ParsePuzzleGrid(
      "style: Killer \nsum:12\nvariant:knight\n"
      "cell:1:1:4: Given\ncell:1:1:5:blank\ncell:1:2:0:empty\n"
      "line:Renban/pink:2,2:2,3\narrowLine:5,5:5,6\ncage:1,1:1,2\nevenCell:1:2\noddCell:1:3\n"
      "edgeType:1:1:1:2:blackDot\nedgeType:2:1:2:2:xEdge");
  EXPECT_EQ(grid.style, "killer");
  EXPECT_EQ(grid.sum, 12);
  EXPECT_TRUE(grid.variants.empty());
  // A repeated cell overwrites the digit here, where the game's reader throws.
  EXPECT_EQ(grid.cells[0], 5);
  EXPECT_EQ(grid.cellTypes[0], PE_PuzzleGrid::CellType::Given);
  EXPECT_EQ(grid.cellTypes[1], PE_PuzzleGrid::CellType::Empty);
  // The count stays at 81 although (1, 2) was read as Empty, so it does not follow cellTypes.
  EXPECT_EQ(grid.GetNumGivens(), 81);
  EXPECT_THAT(grid.GetLineTypes(), ElementsAre("arrow", "Renban/pink"));
  EXPECT_EQ(grid.GetCageSum(*grid.GetCageAtPosition({1, 2})), 5);
  EXPECT_THAT(grid.evenCells, ElementsAre(GridPosition(1, 2)));
  EXPECT_THAT(grid.oddCells, ElementsAre(GridPosition(1, 3)));
  EXPECT_EQ(grid.overrideEdgeTypes.Find({1, 2}, {1, 1}), EdgeType::KropkiBlackDot);
  EXPECT_EQ(grid.overrideEdgeTypes.Find({2, 1}, {2, 2}), EdgeType::KropkiEmpty);
}

TEST(EditorReader, RefusesWhatItsGridCannotHold) {
  for (const char* text : {"cell:0:1:5:given", "cell:1:1:-1:given", "cell:1:1:5", "line:1,1:1,10",
                           "cage:hideSum:1,1", "edgeType:1:1:1:2"}) {
    EXPECT_THROW(PE_PuzzleGrid::ParsePuzzleGrid(text), FormatError) << text;
  }
}

TEST(Readers, SurviveDamagedTexts) {
  for (const std::string& text : fuzz::MutatedSeeds("puzzle_text", 500)) {
    ASSERT_NO_THROW(fuzz::CheckPuzzleText(text)) << text;
  }
}

}  // namespace
}  // namespace lanternfold
