/*
 * Compares how a played puzzle and the candidate grid converted from it answer questions about
 * styles and edge marks. Style tests may differ between the two, but the marks between cells must
 * agree.
 */
#include <gmock/gmock.h>

#include "model/puzzle/sample_puzzles.h"
#include "model/solver_grid/pe_puzzle_grid.h"

namespace lanternfold {
namespace {

// The played puzzle reports fog from its fog positions, the candidate grid from its style name.
TEST(Styles, ThePlayedPuzzleAndTheCandidateGridTestThemDifferently) {
  const struct {
    const char *lines, *key;
    bool played, candidate;
  } cases[] = {
      {"variant:killer_xv", "xv", true, false},
      {"variant:thermometer", "thermo", true, true},
      {"style:fog", "fog", false, true},
      {"fogPositions:1,1", "fog", true, false},
      {"style:cage_range", "cage_range", true, true},
  };
  for (const auto& c : cases) {
    const auto puzzle = Puzzle(c.lines);
    EXPECT_EQ(puzzle->HasStyleConstraint(c.key), c.played) << c.lines;
    EXPECT_EQ(PE_PuzzleGrid::ConvertPuzzleGrid(*puzzle).HasStyleConstraint(c.key), c.candidate)
        << c.lines;
  }
  // Parsing the same style directly does not give the answer that conversion gives.
  EXPECT_FALSE(PE_PuzzleGrid::ParsePuzzleGrid("style:cage_range").HasStyleConstraint("cage_range"));
}

template <class Grid>
std::string MarksBetween(const Grid& grid, GridPosition a, GridPosition b) {
  // The letters have a fixed order, so a pair with two marks would show both and fail the
  // comparison.
  return std::string(grid.HasKropkiBlackConnection(a, b) ? "b" : "") +
         (grid.HasKropkiWhiteConnection(a, b) ? "w" : "") +
         (grid.HasXEdgeConnection(a, b) ? "x" : "") + (grid.HasVEdgeConnection(a, b) ? "v" : "");
}

// Where two marks fit, the pair and its direct neighbours are added up: 1 + 2 + 3 + 4 + 5 = 15
// picks white, while 34 picks black. A kind named after "partial" is not derived and shows only
// where the text places it, and an explicit "empty" removes a derived mark.
TEST(Edges, BothGridsDeriveTheSameMarks) {
  const struct {
    const char* lines;
    GridPosition a, b;
    const char* marks;
  } cases[] = {
      {"style:kropki", {1, 1}, {1, 2}, "w"},  // 1 and 2, among digits that sum to 15.
      {"style:kropki", {7, 8}, {7, 9}, "b"},  // Sum 34.
      {"style:kropki", {1, 3}, {2, 3}, "b"},
      {"style:kropki", {1, 4}, {1, 5}, "w"},
      {"style:kropki", {1, 1}, {0, 1}, ""},
      {"style:xv", {1, 3}, {3, 1}, "x"},
      {"style:kropki_xv", {1, 2}, {1, 3}, "v"},  // 2 and 3; sum 21.
      {"style:kropki_xv", {3, 5}, {3, 6}, "w"},  // Sum 40.
      {"style:partial_kropki_xv", {3, 5}, {3, 6}, "v"},
      {"style:kropki_partial_xv", {1, 2}, {1, 3}, "w"},
      {"style:kropki\nedgeType:1:2:1:1:empty", {1, 1}, {1, 2}, ""},
      {"style:partial_xv\nedgeType:1:1:1:2:xEdge", {1, 1}, {1, 2}, "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines + c.a.ToString());
    const auto puzzle = Puzzle(c.lines);
    EXPECT_EQ(MarksBetween(*puzzle, c.a, c.b), c.marks);
    // Swapping the cells must not change the mark.
    EXPECT_EQ(MarksBetween(*puzzle, c.b, c.a), c.marks);
    EXPECT_EQ(MarksBetween(PE_PuzzleGrid::ConvertPuzzleGrid(*puzzle), c.a, c.b), c.marks);
  }
}

}  // namespace
}  // namespace lanternfold
