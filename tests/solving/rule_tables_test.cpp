/*
 * Compares the solver's precomputed rules with what the played puzzle draws, and checks the sums
 * found by the rule of 45. The edge test builds one puzzle in both forms, as a PuzzleGrid and as
 * the RuleTables made from it, and asks both about each neighbouring pair. The other tests lay out
 * cages by hand and rely on the builder's solution, whose first row reads 1 to 9.
 */
#include "solving/rules/rule_tables.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "model/puzzle/puzzle_grid.h"
#include "puzzle_kit/board_kit.h"
#include "puzzle_kit/random_puzzle.h"
#include "solving/patterns/innies_outies.h"
#include "solving/sentences.h"

namespace lanternfold::solving {
namespace {

using namespace kit;

// Goes through the puzzle's text form, so the style and variant are read by the ordinary parser.
std::shared_ptr<PuzzleGrid> PlayedPuzzle(const PE_PuzzleGrid& solution, std::string_view style,
                                         std::string_view variant) {
  std::string text = Sentence("style:", style, "\nvariant:", variant, "\n");
  for (GridPosition at : kAllPositions) {
    text += Sentence("cell:", at.row, ":", at.column, ":", solution.cells[at], ":False\n");
  }
  return PuzzleGrid::ParsePuzzleGrid(text);
}

TEST(RuleTables, EdgesAreTheMarksThatTheBoardDraws) {
  const std::pair<const char*, const char*> kStyles[] = {
      {"kropki", "fog"},        {"xv", "fog"},           {"kropki_xv", "fog"},
      {"kropki", "xv"},         {"xv", "killer_kropki"}, {"kropki_xv", "partial_kropki"},
      {"kropki", "partial_xv"},
  };
  for (const auto& [style, variant] : kStyles) {
    for (int seed = 0; seed < 5; ++seed) {
      const auto played = PlayedPuzzle(RandomPuzzle("classic", seed, 0), style, variant);
      const RuleTables rules(PE_PuzzleGrid::ConvertPuzzleGrid(*played));
      // A mark is expected only where the puzzle has its constraint, whatever the connection calls
      // say about the two digits.
      const bool dots = played->HasStyleConstraint("kropki");
      const bool xv = played->HasStyleConstraint("xv");
      for (GridPosition a : kAllPositions) {
        // A pair comes up from either of its cells, so the lookup is checked in both orders.
        for (CellIndex neighbor : NeighborsOf(a.Index())) {
          const GridPosition b = GridPosition::FromIndex(neighbor);
          const Edge edge = rules.EdgeBetween(a.Index(), neighbor);
          ASSERT_EQ((std::array{edge.black, edge.white, edge.x, edge.v}),
                    (std::array{dots && played->HasKropkiBlackConnection(a, b),
                                dots && played->HasKropkiWhiteConnection(a, b),
                                xv && played->HasXEdgeConnection(a, b),
                                xv && played->HasVEdgeConnection(a, b)}))
              << style << " + " << variant << " at " << a << b;
        }
      }
    }
  }
}

TEST(RuleTables, SightOrderIsBoxThenLinesThenMovesThenCage) {
  const RuleTables rules(PuzzleBuilder("killer_knight").Cage("r9c9 r4c4 r8c8"));
  // Seen from r4c4, r6c6 shares the box, r1c4 and r4c9 a line, and r2c3 is a knight's move away.
  // The cage's cells follow in the cage's own order, r9c9 before r8c8. Nothing links r1c1, so it
  // is left out.
  const CellSet cells = CellSet::From(Cells("r1c1 r1c4 r2c3 r4c9 r6c6 r8c8 r9c9"));
  EXPECT_EQ(Sentence(rules.InSightOrder(CellAt(4, 4), cells)),
            "r6c6, r1c4, r4c9, r2c3, r9c9 and r8c8");
}

// Innies, innies that may count hidden totals, and outies.
TEST(RuleOf45, CountsHiddenTotalsOnlyWhereAskedAndNeedsCagesThatDoNotOverlap) {
  const UnitGroup firstRow{{UnitKind::Row, 1}};
  const auto sums = [&](const PE_PuzzleGrid& grid) {
    const TestBoard test(grid);
    // Finding nothing counts as a sum of 0 in the cases below.
    const auto sumOf = [](const std::optional<Remainder>& found) {
      return found.value_or(Remainder()).sum;
    };
    return std::tuple(sumOf(FindInnies(test.board, firstRow, 1, HiddenTotals::PassOver)),
                      sumOf(FindInnies(test.board, firstRow, 1, HiddenTotals::Count)),
                      sumOf(FindOuties(test.board, firstRow, 1)));
  };
  const auto rightHalf = [] {
    return PuzzleBuilder("killer").Cage("r1c5 r1c6 r1c7 r1c8").Cage("r1c9 r2c9");
  };
  const char* leftHalf = "r1c1 r1c2 r1c3 r1c4";

  // The cages inside the row hold 10 + 26, so r1c9 is 45 - 36 = 9. With the last cage's 12 the
  // total is 48, and r2c9 sticks out with 3.
  EXPECT_EQ(sums(rightHalf().Cage(leftHalf)), std::tuple(9, 9, 3));
  // The left cage now reaches r2c4, whose known 7 comes off its 17 and leaves the same 10.
  EXPECT_EQ(sums(rightHalf().Cage("r1c1 r1c2 r1c3 r1c4 r2c4").Known("r2c4=7")),
            std::tuple(9, 9, 3));
  EXPECT_EQ(sums(rightHalf().HiddenCage(leftHalf)), std::tuple(0, 9, 0));
  // With all four digits known, their sum of 10 no longer depends on the hidden total.
  EXPECT_EQ(sums(rightHalf().HiddenCage(leftHalf).Known("r1c1=1 r1c2=2 r1c3=3 r1c4=4")),
            std::tuple(9, 9, 3));
  // The innie's own cage gives the innies nothing, hidden or not.
  EXPECT_EQ(sums(PuzzleBuilder("killer")
                     .Cage(leftHalf)
                     .Cage("r1c5 r1c6 r1c7 r1c8")
                     .HiddenCage("r1c9 r2c9")),
            std::tuple(9, 9, 0));
  // Two cages share r1c5, so adding their totals would count it twice, and no sum is given.
  EXPECT_EQ(sums(rightHalf().Cage("r1c1 r1c2 r1c3 r1c4 r1c5")), std::tuple(0, 0, 0));
}

}  // namespace
}  // namespace lanternfold::solving
