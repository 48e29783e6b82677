#include "editor/generator/other_solution.h"

#include <gtest/gtest.h>

#include <string>

#include "puzzle_kit/puzzle_builder.h"

namespace lanternfold::generator {
namespace {

using kit::PuzzleBuilder;

// The builder's solution, with its first `open` rows left open.
std::string GivensBelowRow(int open) {
  return std::string(9 * open, '.') + std::string(81 - 9 * open, '1');
}

TEST(OtherSolution, IsProvenOnlyWhereAnotherGridKeepsEveryRule) {
  const struct {
    const char* what;
    PE_PuzzleGrid puzzle;
    Uniqueness uniqueness;
  } cases[] = {
      {"one open row", PuzzleBuilder().Givens(GivensBelowRow(1)), Uniqueness::One},
      // Rows 1 and 2 may change places.
      {"two open rows", PuzzleBuilder().Givens(GivensBelowRow(2)), Uniqueness::Several},
      {"no givens", PuzzleBuilder().Givens(GivensBelowRow(9)), Uniqueness::Several},
      // The count knows no lines; a grid found with the thermometer kept proves it instead.
      {"thermometer kept by another grid",
       PuzzleBuilder("thermometer").Line("thermo", "r1c1 r1c2 r1c3").Givens(GivensBelowRow(3)),
       Uniqueness::Several},
      // The other grid would be the only one that keeps the rules.
      {"a solution that breaks its thermometer",
       PuzzleBuilder("thermometer").Line("thermo", "r1c3 r1c2 r1c1").Givens(GivensBelowRow(3)),
       Uniqueness::Unknown},
      // Columns 3, 6 and 9 could change rows, as could 1, 4 and 7 and 2, 5 and 8, but only by
      // changing the sums of the cages. Without their sums the other grids would count.
      {"cage sums kept by no other grid",
       PuzzleBuilder("killer").Cage("r1c1 r1c2").Cage("r1c3 r1c4").Givens(GivensBelowRow(2)),
       Uniqueness::Unknown},
  };
  for (const auto& [what, puzzle, uniqueness] : cases) {
    EXPECT_EQ(JudgeUniqueness(puzzle), uniqueness) << what;
  }
}

}  // namespace
}  // namespace lanternfold::generator
