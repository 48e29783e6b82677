/*
 * Checks the solver's board, the solution it is compared with and the wording of sentences. Boards
 * are built from random puzzles or from short notes such as "r9c9=18", which leaves 1 and 8 in
 * that cell. The solution then judges whether a board can still lead to it.
 */
#include "solving/board.h"

#include <gtest/gtest.h>

#include "puzzle_kit/board_kit.h"
#include "puzzle_kit/random_puzzle.h"
#include "solving/sentences.h"
#include "solving/solution.h"

namespace lanternfold::solving {
namespace {

using namespace kit;

TEST(Board, StartsFromTheDefaultNotesAndKeepsBothViewsOfThemInStep) {
  for (std::string_view style : kModelledStyles) {
    const PE_PuzzleGrid grid = RandomPuzzle(style, 1, 20);
    const Candidates expected = grid.GetDefaultNotes();
    const TestBoard test(grid);

    EXPECT_EQ(test.board.OpenCells(), expected.OpenCells()) << style;
    for (CellIndex cell : CellSet::All()) {
      ASSERT_EQ(test.board.Notes(cell), expected[cell]) << style << ", cell " << cell;
      // The board keeps notes by cell and places by digit, and a change to one has to reach the
      // other.
      for (int digit : DigitSet::All()) {
        ASSERT_EQ(test.board.Places(digit).Contains(cell), expected[cell].Contains(digit));
      }
    }
  }
}

TEST(Board, ListsDigitsInOrderOfFirstAppearance) {
  const TestBoard test(PuzzleBuilder(), "r3c123=47 r3c456789=27");
  EXPECT_EQ(test.board.DigitsAsMet(Unit{UnitKind::Row, 3}), (NumberList{4, 7, 2}));
}

TEST(Solution, DisagreesWithALostCandidateOrAWrongDigit) {
  const PuzzleBuilder puzzle;
  const Solution solution(puzzle);
  // The solution has 8 in r9c9, so 18 still agrees and 19 has lost it.
  EXPECT_TRUE(solution.AgreesWith(TestBoard(puzzle, "r1c1=1 r9c9=18").board));
  EXPECT_FALSE(solution.AgreesWith(TestBoard(puzzle, "r9c9=19").board));

  TestBoard misplaced(puzzle);
  // The solution has 1 here.
  misplaced.board.Place(CellAt(1, 1), 2);
  EXPECT_FALSE(solution.AgreesWith(misplaced.board));
}

TEST(Solution, IsClassicOnlyWhenEveryUnitHoldsEveryDigit) {
  EXPECT_TRUE(Solution(PuzzleBuilder()).IsClassicGrid());
  EXPECT_FALSE(Solution(PE_PuzzleGrid()).IsClassicGrid());

  // Swapping rows of different bands spoils the boxes alone.
  PE_PuzzleGrid grid = PuzzleBuilder();
  // Rows and columns still hold all nine digits, so a check that skipped the boxes would pass this
  // grid.
  for (int column = 1; column <= kGridSize; ++column) {
    std::swap(grid.cells[CellAt(1, column)], grid.cells[CellAt(4, column)]);
  }
  EXPECT_FALSE(Solution(grid).IsClassicGrid());
}

TEST(Sentence, WritesCellsDigitsAndUnits) {
  // Cells keep the order they are given in, while digits are sorted. An empty list or set writes
  // nothing.
  EXPECT_EQ(Sentence(Cells("r3c5"), "; ", Cells("r2c2 r1c1"), "; ", Cells("r1c1 r1c2 r4c4")),
            "r3c5; r2c2 and r1c1; r1c1, r1c2 and r4c4");
  EXPECT_EQ(Sentence(DigitSet{9, 3, 5}, " in ", Unit{UnitKind::Box, 7}, CellList(), DigitSet()),
            "3/5/9 in box 7");
}

}  // namespace
}  // namespace lanternfold::solving
