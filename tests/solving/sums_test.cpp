/*
 * Checks killer arithmetic on two levels: which sets of digits make a total, and which totals the
 * cells of a real board can reach under its notes and rules. The sets are compared as text, and
 * the boards are built from short cell notations.
 */
#include "solving/sums.h"

#include <gtest/gtest.h>

#include "puzzle_kit/board_kit.h"
#include "solving/combinations.h"
#include "solving/sentences.h"
#include "support/text.h"

namespace lanternfold::solving {
namespace {

using namespace kit;

// Keeps the order of the sets, so a comparison checks order as well as content.
std::string Text(const Combinations& combinations) {
  return Join(combinations, " ", GetNumbersString);
}

TEST(Combinations, ComeInLexicographicOrder) {
  EXPECT_EQ(Text(GetPossibleKillerCombinations(10, 3)), "1/2/7 1/3/6 1/4/5 2/3/5");
  EXPECT_EQ(Text(GetPossibleKillerCombinations(10, 2).WithNoneOf({1})), "2/8 3/7 4/6");
  EXPECT_EQ(Text(GetPossibleKillerCombinations(45, 9)), "1/2/3/4/5/6/7/8/9");
  EXPECT_EQ(GetPossibleKillerCombinations(20, 4).Count(), Combinations::kCapacity);
  // Two different digits make at least 3, nine make at most 45, and a tenth cell has no digit
  // left.
  for (const auto& [total, length] : {std::pair{2, 2}, {-1, 1}, {46, 9}, {45, 10}}) {
    EXPECT_TRUE(GetPossibleKillerCombinations(total, length).IsEmpty());
  }
}

TEST(RestrictedSums, RespectWhatTheCellsDoToEachOther) {
  // Notes of 1289 give 3 to 17 in cells that see each other, but 2 to 18 where both may hold the
  // same digit. Three cells of one row with only 1 and 2 cannot be filled, which yields the two
  // constants.
  const struct {
    PE_PuzzleGrid grid;
    const char* notes;
    const char* cells;
    int least;
    int greatest;
  } kCases[] = {
      {PuzzleBuilder(), "r1c12=1289", "r1c1 r1c2", 3, 17},
      {PuzzleBuilder(), "r1c1=1289 r4c4=1289", "r1c1 r4c4", 2, 18},
      {PuzzleBuilder("king_chess"), "r3c3=1289 r4c4=1289", "r3c3 r4c4", 3, 17},
      {PuzzleBuilder("non_consecutive"), "r1c12=1234", "r1c1 r1c2", 4, 6},
      {PuzzleBuilder().Known("r5c5=7"), "r1c1=23", "r5c5 r1c1", 9, 10},
      {PuzzleBuilder(), "", "r1c1 r1c2 r1c3 r1c4 r1c5 r1c6 r1c7", 28, 42},
      {PuzzleBuilder(), "r1c123=12", "r1c1 r1c2 r1c3", kNoMinimumSum, kNoMaximumSum},
      {PuzzleBuilder(), "", "", 0, 0},
  };
  for (const auto& [grid, notes, cells, least, greatest] : kCases) {
    const TestBoard test(grid, notes);
    EXPECT_EQ(GetMinMaxSumRestricted(test.board, Cells(cells), Bound::Min), least) << cells;
    EXPECT_EQ(GetMinMaxSumRestricted(test.board, Cells(cells), Bound::Max), greatest) << cells;
  }
}

TEST(RestrictedSums, LeaveGapsBetweenReachableTotals) {
  const TestBoard test(PuzzleBuilder(), "r1c12=135");
  DigitSet reachable;
  // The cells share a row, so 1+3, 1+5 and 3+5 remain.
  for (int total : DigitSet::All()) {
    if (CanSumToValue(test.board, Cells("r1c1 r1c2"), total)) reachable.Add(total);
  }
  EXPECT_EQ(GetNumbersString(reachable), "4/6/8");
}

}  // namespace
}  // namespace lanternfold::solving
