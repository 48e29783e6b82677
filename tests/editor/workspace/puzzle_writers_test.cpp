/*
 * Checks the exact text of the three puzzle formats: partial, complete and generated. They share
 * one sample grid, built to hold each kind of cell and several kinds of marks, so the tests show
 * how the formats differ in order, blank lines and the meaning of a cell's last field. Only the
 * partial text is also parsed and written again. Expected strings are compared at their start and
 * end, where the header, marks and cells meet.
 */
#include "editor/workspace/puzzle_writers.h"

#include <gmock/gmock.h>

#include "puzzle_kit/puzzle_builder.h"

namespace lanternfold {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The arrow is drawn before the thermometer, and written after it.
PE_PuzzleGrid Sample() {
  PE_PuzzleGrid grid = kit::PuzzleBuilder("killer")
                           .Known("r1c2=2")
                           .Line("arrow", "r1c3 r1c2 r1c1")
                           .Line("thermo", "r2c1 r2c2")
                           .Cage("r3c1 r3c2");
  // These two and the untouched rest cover the three names a partial puzzle writes: given, empty
  // and generic.
  grid.cellTypes[kit::Pos("r1c1")] = PE_PuzzleGrid::CellType::Given;
  grid.cellTypes[kit::Pos("r1c2")] = PE_PuzzleGrid::CellType::Empty;
  grid.evenCells.push_back({4, 1});
  grid.oddCells.push_back({4, 2});
  return grid;
}

TEST(PuzzleWriters, APartialPuzzleReadsBackWhole) {
  const std::string text = PartialPuzzleText(Sample(), "12");
  EXPECT_THAT(text, StartsWith("style:killer\n\nsum:12\n\n"
                               "cell:1:1:1:given\ncell:1:2:2:empty\ncell:1:3:3:generic\n"));
  EXPECT_THAT(text, HasSubstr("cell:1:9:9:generic\n\ncell:2:1:4:generic\n"));
  EXPECT_THAT(text, EndsWith("cell:9:9:8:generic\n\nline:thermo:2,1:2,2\nline:arrow:1,3:1,2:1,1\n"
                             "cage:3,1:3,2\nevenCell:4:1\noddCell:4:2\n"));
  const PE_PuzzleGrid read = PE_PuzzleGrid::ParsePuzzleGrid(text);
  // Comparing the rewritten text instead of the grids checks every field the writer knows; the sum
  // has to survive parsing as 12.
  EXPECT_EQ(PartialPuzzleText(read, std::to_string(read.sum)), text);
}

TEST(PuzzleWriters, OnlyAPositiveIntegerIsASum) {
  // Each of these leaves out the sum line entirely. The text with a line break would otherwise add
  // a second style line, and the last number does not fit a 32-bit int.
  for (const char* noSum : {"", "0", "-3", "1.5", "ten", "4\nstyle:xv", "99999999999"}) {
    EXPECT_THAT(PartialPuzzleText({}, noSum), StartsWith("style:classic\n\ncell:")) << noSum;
  }
  // An accepted sum is written as it was typed, leading blank included.
  EXPECT_THAT(PartialPuzzleText({}, " 7"), HasSubstr("\nsum: 7\n"));
}

TEST(PuzzleWriters, ACompletePuzzleShowsTheCellsMarkedGiven) {
  // Here a cell's last field is true when it is marked Given: r1c1 is, while r1c2, though its
  // digit is known, is marked Empty and gets false.
  const std::string text = CompletePuzzleText(Sample(), "12");
  EXPECT_THAT(text, StartsWith("style:killer\n\n\nsum:12\n\nevenCell:4:1\noddCell:4:2\n"
                               "line:thermo:2,1:2,2\n\nline:arrow:1,3:1,2:1,1\n\ncage:3,1:3,2\n\n"
                               "cell:1:1:1:true\ncell:1:2:2:false\n"));
  EXPECT_THAT(text, EndsWith("cell:9:9:8:false\n\n"));
}

TEST(PuzzleWriters, AGeneratedPuzzleCarriesItsRecordAndEachMarkOnce) {
  PE_PuzzleGrid grid = Sample();
  // The sum is set, yet this format writes none between the style and the cells.
  grid.sum = 12;
  grid.analysisData.emplace("a_00001:3:5:1:0:True:False:True:");
  // The cell named first is written first, so this edge reads 1:2:1:1 and is not turned round.
  grid.AddEdgeType({1, 2}, {1, 1}, EdgeType::KropkiBlackDot);
  grid.AddEdgeType({1, 2}, {1, 3}, EdgeType::VEdge);
  // This type has no name in the format, so its line ends right after the last colon.
  grid.AddEdgeType({5, 5}, {5, 6}, EdgeType::RatioDot);
  const std::string text = GeneratedPuzzleText(grid);
  // The cells' last field now follows the known digit and not the Given mark, so r1c1 and r1c2
  // swap their values compared with the complete puzzle.
  EXPECT_THAT(text, StartsWith("style:killer\n\nanalysis:a_00001:3:5:1:0:True:False:True:\n\n"
                               "line:thermo:2,1:2,2\nline:arrow:1,3:1,2:1,1\ncage:3,1:3,2\n"
                               "evenCell:4:1\noddCell:4:2\nedgeType:1:2:1:1:blackDot\n"
                               "edgeType:1:2:1:3:vEdge\nedgeType:5:5:5:6:\n\n"
                               "cell:1:1:1:false\ncell:1:2:2:true\n"));
  EXPECT_THAT(text, EndsWith("\ncell:9:9:8:false\n"));
}

}  // namespace
}  // namespace lanternfold
