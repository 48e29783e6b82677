#include <gtest/gtest.h>

#include <set>

#include "exact/logic/deduction.h"
#include "exact/pattern_puzzle.h"
#include "exact/rules.h"
#include "exact/search.h"
#include "exact/verdict.h"

namespace lanternfold::exact {
namespace {

// In rows 1 and 2 the digits 1, 4 and 7 can trade places: 1..4..7 over 4..7..1.
bool AllButASwap(int row, int column) { return row > 2 || column % 3 != 1; }

TEST(ExactSearch, FindsEverySolutionOnce) {
  // The three rules leave one pattern, in 8 orientations and 9 shifts of the digits.
  const auto solutions =
      FindSolutions(ProblemOf(*PatternPuzzle("style:miracle")), {.solutions = 100});
  EXPECT_EQ(solutions.size(), 72);
  EXPECT_EQ(std::set(solutions.begin(), solutions.end()).size(), 72);
}

TEST(ExactVerdict, TellsSoundPuzzlesFromEachKindOfFault) {
  const auto verdictOn = [](std::string_view records) {
    return Verify(*PatternPuzzle(records, AllButASwap)).ToString();
  };
  EXPECT_EQ(verdictOn("style:classic"), "several solutions");
  EXPECT_EQ(verdictOn("oddCell:1:1"), "sound");
  // This one has a single solution too, but not the one that is stored.
  EXPECT_EQ(verdictOn("evenCell:1:1"), "the solution breaks the square at r1c1");
  EXPECT_EQ(verdictOn("variant:diagonal"), "r4c4 repeats r2c2");
  EXPECT_EQ(Verify(*PatternPuzzle("evenCell:1:1\nevenCell:2:1", AllButASwap)).solutions, 0);
}

TEST(ExactVerdict, KnowsWhetherTheVariantIsNeeded) {
  EXPECT_TRUE(NeedsItsVariant(*PatternPuzzle("oddCell:1:1", AllButASwap)));
  EXPECT_TRUE(NeedsItsVariant(*PatternPuzzle("cellContainer:1,1:5,8:6,9", AllButASwap)));
  EXPECT_FALSE(
      NeedsItsVariant(*PatternPuzzle("oddCell:1:1", [](int row, int) { return row > 1; })));
}

TEST(Deduction, NeverGuessesAndUsesOnlyWhatTheFogHasLeft) {
  const auto isSolved = [](std::string_view records, GridPosition alsoEmpty) {
    const auto isGiven = [&](int row, int column) {
      return AllButASwap(row, column) && GridPosition(row, column) != alsoEmpty;
    };
    return Deduce(ProblemOf(*PatternPuzzle(records, isGiven))).isComplete;
  };
  EXPECT_FALSE(isSolved("style:classic", {3, 3}));
  EXPECT_TRUE(isSolved("style:killer\ncage:2,1:2,2", {3, 3}));
  // Givens clear no fog; a digit placed at r3c2 reaches r2c1, and one at r3c3 does not.
  EXPECT_FALSE(isSolved("style:killer\ncage:2,1:2,2\nfogPositions:2,1", {3, 3}));
  EXPECT_TRUE(isSolved("style:killer\ncage:2,1:2,2\nfogPositions:2,1", {3, 2}));
}

}  // namespace
}  // namespace lanternfold::exact
