/*
 * Checks the editor's text reader on its own, first on lines it accepts, then on lines it must
 * refuse with FormatError, and last on mutated seed texts.
 */
#include <gmock/gmock.h>

#include "fuzz/mutations.h"
#include "fuzz/puzzle_text_checks.h"
#include "model/puzzle/format_error.h"
#include "model/puzzle/sample_puzzles.h"
#include "model/solver_grid/pe_puzzle_grid.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;

TEST(EditorReader, ReadsItsOwnDialect) {
  const auto grid = PE_PuzzleGrid::ParsePuzzleGrid(
      "style: Killer \nsum:12\nvariant:knight\n"
      "cell:1:1:4: Given\ncell:1:1:5:blank\ncell:1:2:0:empty\n"
      "line:Renban/pink:2,2:2,3\narrowLine:5,5:5,6\ncage:1,1:1,2\nevenCell:1:2\noddCell:1:3\n"
      "edgeType:1:1:1:2:blackDot\nedgeType:2:1:2:2:xEdge");
  // Style is trimmed and lower-cased, whereas line types keep their case and the part behind the
  // slash. The variant line is accepted but not stored.
  EXPECT_EQ(grid.style, "killer");
  EXPECT_EQ(grid.sum, 12);
  EXPECT_TRUE(grid.variants.empty());
  EXPECT_EQ(grid.cells[0], 5);
  EXPECT_EQ(grid.cellTypes[0], PE_PuzzleGrid::CellType::Given);
  EXPECT_EQ(grid.cellTypes[1], PE_PuzzleGrid::CellType::Empty);
  EXPECT_EQ(grid.GetNumGivens(), 81);
  EXPECT_THAT(grid.GetLineTypes(), ElementsAre("arrow", "Renban/pink"));
  // The sum is taken from the digits in the cage: 5 + 0, since (1, 2) is empty.
  EXPECT_EQ(grid.GetCageSum(*grid.GetCageAtPosition({1, 2})), 5);
  EXPECT_THAT(grid.evenCells, ElementsAre(GridPosition(1, 2)));
  EXPECT_THAT(grid.oddCells, ElementsAre(GridPosition(1, 3)));
  EXPECT_EQ(grid.overrideEdgeTypes.Find({1, 2}, {1, 1}), EdgeType::KropkiBlackDot);
  // An xEdge is stored as KropkiEmpty in this dialect.
  EXPECT_EQ(grid.overrideEdgeTypes.Find({2, 1}, {2, 2}), EdgeType::KropkiEmpty);
}

// Besides numbers out of range and missing fields, a cage flag such as hideSum is refused, because
// a position is expected there.
TEST(EditorReader, RefusesWhatItsGridCannotHold) {
  for (const char* text : {"cell:0:1:5:given", "cell:1:1:-1:given", "cell:1:1:5", "line:1,1:1,10",
                           "cage:hideSum:1,1", "edgeType:1:1:1:2"}) {
    EXPECT_THROW(PE_PuzzleGrid::ParsePuzzleGrid(text), FormatError) << text;
  }
}

TEST(Readers, SurviveDamagedTexts) {
  for (const std::string& text : fuzz::MutatedSeeds("puzzle_text", 500)) {
    // The assertion stops at the first text that throws and prints it, so the failure can be
    // repeated.
    ASSERT_NO_THROW(fuzz::CheckPuzzleText(text)) << text;
  }
}

}  // namespace
}  // namespace lanternfold
