/*
 * Exercises the solver's 9 by 9 grid: conversion from a played puzzle, independent copies, the
 * positions a cell restricts, default candidates, validity and the counting of solutions.
 * Restricted positions and known digits decide the default notes, and the plain trial counter
 * builds on those notes to cross-check GetNumSolutions. Grids made by Read() count their cells as
 * given, while converted ones keep hidden digits that must be treated as open.
 */
#include "model/solver_grid/pe_puzzle_grid.h"

#include <gmock/gmock.h>

#include "model/puzzle/sample_puzzles.h"
#include "support/random.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

PE_PuzzleGrid Read(const std::string& text) { return PE_PuzzleGrid::ParsePuzzleGrid(text); }

TEST(CandidateGrid, TakesWhatFitsOfAPlayedPuzzle) {
  const auto puzzle = Puzzle(
      "style:thermo\nline:1,1:1,2\nline:0,1:1,1\ncage:1,1:10,1\nevenCell:1:2\nevenCell:0:0", 6);
  const PE_PuzzleGrid grid = PE_PuzzleGrid::ConvertPuzzleGrid(*puzzle);
  // The 6 by 6 puzzle has six given digits, and the 81 - 36 = 45 cells beyond its edge count as
  // givens too.
  EXPECT_EQ(grid.GetNumGivens(), 6 + 45);
  EXPECT_EQ(grid.cells[GridPosition(2, 1)], 4);
  // The hidden 4 is cleared to 0, while the given 2 below stays.
  EXPECT_EQ(grid.GetGridEmptiesRemoved().cells[GridPosition(2, 1)], 0);
  EXPECT_EQ(grid.GetGridEmptiesRemoved().cells[GridPosition(1, 2)], 2);
  EXPECT_THAT(grid.GetLines("thermo"),
              ElementsAre(Field(&Line::positions, std::vector<GridPosition>{{1, 1}, {1, 2}})));
  // One position off the grid drops the whole cage, as it drops the second line above, instead of
  // shortening it.
  EXPECT_TRUE(grid.cages.empty());
  EXPECT_THAT(grid.evenCells, ElementsAre(GridPosition(1, 2)));
  EXPECT_THAT(grid.variants, ElementsAre("thermo"));
}

TEST(CandidateGrid, EditsToACopyNeverReachItsSource) {
  const auto puzzle = Puzzle("edgeType:1:1:1:2:whiteDot");
  PE_PuzzleGrid source = PE_PuzzleGrid::ConvertPuzzleGrid(*puzzle);
  source.AddEdgeType({1, 1}, {2, 1}, EdgeType::KropkiBlackDot);
  source.analysisData.emplace();

  PE_PuzzleGrid clone = source.Clone();
  // The pair is named in the opposite order to the text, and the edge must still be found.
  clone.RemoveEdge({1, 2}, {1, 1});
  clone.AddLine(Line({{1, 1}}), "Thermo ");
  // Clone() leaves the analysis record behind.
  EXPECT_EQ(clone.analysisData, std::nullopt);
  EXPECT_EQ(clone.overrideEdgeTypes.Find({1, 1}, {1, 2}), std::nullopt);
  EXPECT_THAT(clone.GetLineTypes(), ElementsAre("thermo"));

  EXPECT_EQ(source.GetKropkiWhiteConnections({1, 1}), (Positions{{1, 2}}));
  EXPECT_EQ(source.GetKropkiBlackConnections({1, 1}), (Positions{{2, 1}}));
  EXPECT_TRUE(source.GetLineTypes().empty());
  // The black dot added to the converted grid must not reach the puzzle it came from.
  EXPECT_EQ(puzzle->overrideEdgeTypes.Find({1, 1}, {2, 1}), std::nullopt);
}

TEST(CandidateGrid, ListsRestrictedPositionsInTheOrderSolversExpect) {
  PE_PuzzleGrid grid = Read("style:miracle\ncage:9,9:3,3:8,8");
  grid.variants = {"killer"};
  std::string names;
  for (GridPosition position : grid.GetRestrictedPositions({3, 3}, 0)) {
    names += std::to_string(position.row * 10 + position.column) + " ";
  }
  // The box comes first, including the cell itself, then the rest of its row and column, the
  // knight's moves, the king's moves and the cage in its own order. Cells already listed, such as
  // (2, 2), are not repeated.
  EXPECT_EQ(names,
            "11 12 13 21 22 23 31 32 33 "
            "34 35 36 37 38 39 43 53 63 73 83 93 "
            "14 25 41 45 52 54 "
            "24 42 44 "
            "99 88 ");

  grid.style = "classic";
  grid.variants = {"knight"};
  // Nine cells of the box, six more of the row and six of the column make 21: a knight variant
  // adds no moves, and the cage no longer counts.
  EXPECT_EQ(grid.GetRestrictedPositions({3, 3}, 0).size(), 21u);
}

TEST(CandidateGrid, OnlyNinesAreQueens) {
  PE_PuzzleGrid grid = Read("style:queen_chess");
  EXPECT_EQ(grid.GetRestrictedPositions({1, 1}, 9).back(), GridPosition(9, 9));
  // The diagonals count if the digit asked about is 9 or, as two lines below, if the cell already
  // holds a 9.
  EXPECT_EQ(grid.GetRestrictedPositions({1, 1}, 5).size(), 21u);
  grid.cells[0] = 9;
  EXPECT_EQ(grid.GetRestrictedPositions({1, 1}, 5).back(), GridPosition(9, 9));
  EXPECT_FALSE(grid.GetDefaultNotes()[GridPosition(9, 9)].Contains(9));
}

TEST(CandidateGrid, DefaultNotesHeedParityAndKnownDigitsOnly) {
  PE_PuzzleGrid grid = Read("cell:1:1:2:given\ncell:1:2:4:given\nevenCell:1:9");
  grid.givens[1] = false;
  const Candidates notes = grid.GetDefaultNotes();
  EXPECT_EQ(notes.OpenCells(), CellSet::All().Without(0));
  // The known 2 in the row is ruled out, but the hidden 4 is not. Cell 1 is open again for the
  // same reason.
  EXPECT_THAT(notes[GridPosition(1, 9)], ElementsAre(4, 6, 8));
  EXPECT_TRUE(PE_PuzzleGrid::IsNotesValid(notes));
  grid.oddCells = {{1, 9}};
  // No digit is both even and odd, so (1, 9) has no candidates left.
  EXPECT_FALSE(PE_PuzzleGrid::IsNotesValid(grid.GetDefaultNotes()));
}

TEST(CandidateGrid, Validity) {
  // The leading line break lets these cells follow any first line in the cases. "sequence"
  // contains the letters "nc" and must not forbid neighbouring 5 and 6, and a lone 1 must not
  // clash with the 0 of an empty cell.
  const std::string fiveAndSix = "\ncell:1:1:5:given\ncell:1:2:6:given";
  const std::pair<std::string, bool> cases[] = {
      {"style:classic" + fiveAndSix, true},
      {"style:sequence" + fiveAndSix, true},
      {"style:miracle" + fiveAndSix, false},
      {"style:killer_non_consecutive" + fiveAndSix, false},
      {"style:nc\ncell:1:1:1:given", true},
      {"evenCell:1:1" + fiveAndSix, false},
      {"cell:9:1:5:given" + fiveAndSix, false},
      {"style:killer\ncage:1,1:9,9\ncell:9:9:5:given" + fiveAndSix, false},
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(Read(text).IsValidGrid(), valid) << text;
  EXPECT_FALSE(Read(fiveAndSix).IsCompleteGrid());
  EXPECT_TRUE(Read(CellLines()).IsCompleteGrid());
  // This check refuses 6 beside 5 even though no style is named.
  EXPECT_FALSE(Read(fiveAndSix).IsNumAtPositionValid({1, 2}));
  EXPECT_TRUE(Read("cell:1:1:5:given").IsNumAtPositionValid({1, 1}));
}

// The definition of the count, far too slow for sparse grids.
int CountByTrial(PE_PuzzleGrid grid) {
  // The grid is passed by value, so digits tried deeper down never need undoing. Its cells must
  // all count as given: a hidden digit stays open, and the recursion would pick the same cell
  // forever.
  if (!grid.IsValidGrid()) return 0;
  const Candidates notes = grid.GetDefaultNotes();
  if (notes.OpenCells().IsEmpty()) return 1;
  const CellIndex cell = notes.OpenCells().First();
  int count = 0;
  for (int digit : notes[cell]) {
    grid.cells[cell] = digit;
    // Two stands for two or more, which ends the search early.
    if ((count += CountByTrial(grid)) > 1) return 2;
  }
  return count;
}

TEST(SolutionCount, AgreesWithPlainTrial) {
  Random random(3);
  int tally[3] = {};
  for (int round = 0; round < 150; ++round) {
    PE_PuzzleGrid grid = Read("style:killer\ncage:1,1:2,1:3,1:4,1:4,2\n" + CellLines());
    for (int i = 0; i < 55; ++i) grid.cells[random.Range(0, kCellCount)] = 0;
    if (round % 3 == 0)
      grid.evenCells.push_back(GridPosition::FromIndex(random.Range(0, kCellCount)));
    const int count = grid.GetNumSolutions();
    ASSERT_EQ(count, CountByTrial(grid)) << "round " << round;
    // The assertion above keeps the index within 0 to 2, the only results CountByTrial has.
    ++tally[count];
  }
  // Without enough rounds of each outcome, the agreement would say little.
  EXPECT_THAT(tally, ::testing::Each(::testing::Gt(10)));
}

// The contradictions need no clash between placed digits: five even cells in a row share four even
// digits, a cage of ten cells has nine digits, and the 1s leave the last box only (9, 9), which
// holds 2.
TEST(SolutionCount, EndsOnSparseAndContradictoryGrids) {
  const std::pair<const char*, int> cases[] = {
      {"", 2},
      {"style:miracle", 2},
      {"style:queen_chess", 2},
      {"evenCell:9:1\nevenCell:9:3\nevenCell:9:5\nevenCell:9:7\nevenCell:9:9", 0},
      {"style:killer\ncage:8,9:9,1:9,2:9,3:9,4:9,5:9,6:9,7:9,8:9,9", 0},
      {"cell:7:1:1:given\ncell:8:4:1:given\ncell:1:7:1:given\ncell:4:8:1:given\ncell:9:9:2:given",
       0},
  };
  for (const auto& [text, count] : cases) EXPECT_EQ(Read(text).GetNumSolutions(), count) << text;
}

TEST(SolutionCount, TreatsAHiddenDigitAsOpen) {
  PE_PuzzleGrid grid = PE_PuzzleGrid::ConvertPuzzleGrid(*Puzzle(""));
  EXPECT_EQ(grid.GetNumSolutions(), 2);
  grid.givens.fill(true);
  // Index 40 is the centre cell, and the 80 digits around it leave one choice.
  grid.givens[40] = false;
  EXPECT_EQ(grid.GetNumSolutions(), 1);
}

}  // namespace
}  // namespace lanternfold
