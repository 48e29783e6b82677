/*
 * Checks the way from a recipe to a puzzle and its hints. MakeFirstLevel parses a one-level
 * recipe, makes the puzzle and writes it as text, which the tests compare or parse back for the
 * solver to judge. The hint test skips the maker and uses a patterned grid.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "exact/pattern_puzzle.h"
#include "exact/rules.h"
#include "exact/verdict.h"
#include "maker/hint_writer.h"
#include "maker/pack_writer.h"
#include "maker/puzzle_maker.h"

namespace lanternfold::maker {
namespace {

std::string MakeFirstLevel(const std::string& words) {
  // The seed is fixed, so two results can differ only through the words added here.
  const PackRecipe pack = ParseRecipe("pack:trial\nseed:5\nlevel:3:Trial:layouts=3 " + words);
  return PuzzleText(pack, 0, MakePuzzle(pack.levels[0]).value());
}

TEST(PuzzleMaker, RepeatsFromItsSeedAndVariesWithTheTake) {
  const std::string text = MakeFirstLevel("size=6 thermo=2/3-4 killer=4/2-3");
  EXPECT_EQ(text, MakeFirstLevel("size=6 thermo=2/3-4 killer=4/2-3"));
  EXPECT_NE(text, MakeFirstLevel("size=6 thermo=2/3-4 killer=4/2-3 take=1"));
}

TEST(PuzzleMaker, MakesWhatTheRecipeAsksFor) {
  const auto grid =
      PuzzleGrid::ParsePuzzleGrid(MakeFirstLevel("king arrow=4/3-3 givens=16 mirror"));
  EXPECT_TRUE(exact::Verify(*grid).IsSound());
  EXPECT_THAT(exact::RulesOf(*grid), testing::UnorderedElementsAre("king", "arrow"));
  EXPECT_GE(grid->GetLines("arrow").size(), 4);
  EXPECT_GE(exact::ProblemOf(*grid).givens.count(), 16);
  EXPECT_LE(grid->info.difficulty, 3);
  EXPECT_FALSE(grid->HasCustomString("disableSmartHints"));
  // With a kGridSize of 9, column 2 is paired with column 8, and column 5 with itself.
  for (const auto& [at, cell] : grid->cells) {
    EXPECT_EQ(cell.isGiven, grid->cells.at({at.row, kGridSize + 1 - at.column}).isGiven) << at;
  }
}

TEST(Recipe, RefusesWhatItCannotRead) {
  for (std::string_view text :
       {"level:1:A:bishop", "level:easy:A:", "level:1:A:thermo=4/3", "levle:1:A:"}) {
    EXPECT_THROW(ParseRecipe(text), std::invalid_argument) << text;
  }
}

TEST(HintWriter, NamesTheClueThatOpensThePuzzle) {
  // Leaves open r1 and r2 in columns 1, 4 and 7. The cage's other cell, r2c2, is a given 5, so
  // r2c1 is 9 - 5 = 4 and box 1 lacks just its 1.
  const auto isGiven = [](int row, int column) { return row > 2 || column % 3 != 1; };
  const auto grid = exact::PatternPuzzle("style:killer\ncage:2,1:2,2", isGiven);
  EXPECT_EQ(WriteHints(exact::ProblemOf(*grid)).at(0),
            "To begin, work through the 9 cage at r2c1: r2c1 can only be 4. Then find the one "
            "place for the 1 in box 1.");
}

}  // namespace
}  // namespace lanternfold::maker
