/*
 * Asks parsed puzzles about their rules: which constraints a style name implies, which cells a
 * cell restricts, and what cages and edges derive from the solution. Expected numbers come from
 * kSolution, so a change to that board changes them too.
 */
#include <gmock/gmock.h>

#include "model/puzzle/sample_puzzles.h"
#include "support/text.h"

namespace lanternfold {
namespace {

// Results follow the order of keys, not of the style, so "little_killer_killer" gives killer
// first. Longer names win over the names inside them: little_killer alone is not killer. Plain
// kropki or xv brings its negative rule along, and a partial form leaves it out.
TEST(Styles, TheTableReadsCompoundKeys) {
  const auto keys = Split(
      "sandwich killer little_killer kropki negative_kropki partial_kropki parity_kropki xv "
      "negative_xv partial_xv thermometer slow_thermo arrow renban non_consecutive king knight "
      "sequence irregular",
      ' ');
  const std::pair<const char*, const char*> cases[] = {
      {" Killer_XV ", "killer xv negative_xv"},
      {"little_killer", "little_killer"},
      {"little_killer_killer", "killer little_killer"},
      {"partial_kropki_partial_xv", "kropki partial_kropki xv partial_xv"},
      {"parity_kropki_kropki", "kropki negative_kropki parity_kropki"},
      {"partial_parity_kropki", "parity_kropki"},
      {"miracle", "non_consecutive king knight"},
      {"nc_slow_thermo", "thermometer slow_thermo non_consecutive"},
      {"sequence_pill_arrow", "arrow sequence"},
      {"even_sandwich_anti_renban_irregular", ""},
  };
  for (const auto& [style, expected] : cases) {
    auto carried = keys;
    std::erase_if(
        carried, [style = style](auto key) { return !PuzzleGrid::HasStyleConstraint(key, style); });
    EXPECT_EQ(Join(carried, " "), expected) << style;
  }
}

TEST(RestrictedPositions, GrowWithTheRulesOfThePuzzle) {
  const struct {
    const char* lines;
    int value;
    Positions fog;
    Positions extra;
  } cases[] = {
      {"style:classic\ncage:3,3:9,9\nline:3,3:8,8", 9, {}, {}},
      {"cellContainer:3,3:9,9", 1, {}, {{9, 9}}},
      {"variant:king", 1, {}, {{2, 4}, {4, 2}, {4, 4}}},
      {"style:knight", 1, {}, {{1, 4}, {2, 5}, {4, 1}, {4, 5}, {5, 2}, {5, 4}}},
      {"style:queen_chess",
       9,
       {},
       {{1, 5}, {2, 4}, {4, 2}, {4, 4}, {5, 1}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}}},
      {"style:queen_chess", 8, {}, {}},
      {"variant:queen_chess", 9, {}, {}},
      {"style:thermo\nline:3,3:4,4\nline:3,3:4,2:5,1", 1, {{5, 1}}, {{4, 4}}},
      {"style:slow_thermo\nline:3,3:4,4", 1, {}, {}},
      {"style:killer\ncage:3,3:4,4\ncage:3,3:4,2\ncage:9,9", 1, {{4, 2}}, {{4, 4}}},
  };
  const GridPosition own(3, 3);
  for (const auto& c : cases) {
    const auto puzzle = Puzzle(c.lines);
    Positions seen = puzzle->GetRestrictedPositions(puzzle->cells.at(own), c.value, c.fog);
    const auto isClassic = [&](GridPosition p) {
      return p.IsAligned(own) || p.GetBoxNumber() == 1;
    };
    // Row and column make 17 cells with (3, 3) counted once, and the box adds 4 more: 21. What is
    // left comes from the extra rule.
    EXPECT_EQ(std::erase_if(seen, isClassic), 21u) << c.lines;
    EXPECT_EQ(seen, c.extra) << c.lines;
  }
}

TEST(RestrictedPositions, ACellInNoRegionSeesItsRowAndColumn) {
  const auto puzzle = Puzzle("style:irregular", 2);
  EXPECT_EQ(puzzle->GetRestrictedPositions(puzzle->cells.at({1, 1}), 1),
            (Positions{{1, 1}, {1, 2}, {2, 1}}));
}

TEST(Cages, DeriveTheirNumbersFromTheSolution) {
  // The cage holds 3, 1 and 2 in that order: the sum is 6 and the sorted digits read 123.
  const auto puzzle = Puzzle("variant:cage_range\ncage:1,3:1,1:1,2");
  EXPECT_EQ(puzzle->GetCageValue(puzzle->cages[0]), 6);
  EXPECT_EQ(puzzle->GetCageZoneValue(puzzle->cages[0]), 123);
  EXPECT_EQ(puzzle->GetCageRoundOffValue(puzzle->cages[0]), -1);
  // Rounding off takes exactly two cells in their listed order: 3 and 4 make 34, so 30; 5 and 4
  // make 54, so 50.
  EXPECT_EQ(puzzle->GetCageRoundOffValue(Cage({{1, 3}, {1, 4}})), 30);
  EXPECT_EQ(puzzle->GetCageRoundOffValue(Cage({{1, 5}, {1, 4}})), 50);
  EXPECT_TRUE(puzzle->IsCageRangePlusCell({1, 3}));
  EXPECT_TRUE(puzzle->IsCageRangeLessThanCell({1, 1}));
  EXPECT_FALSE(puzzle->IsCageRangePlusCell({1, 2}));
  EXPECT_FALSE(Puzzle("cage:1,3:1,1")->IsCageRangePlusCell({1, 3}));

  const auto firstCells = [](int count) {
    return Cage({kAllPositions.begin(), kAllPositions.begin() + count});
  };
  // Row 1 plus the 4 and 5 of row 2. Twenty digits would overflow a signed 64-bit number, hence
  // -1.
  EXPECT_EQ(puzzle->GetCageZoneValue(firstCells(11)), 12344556789);
  EXPECT_EQ(puzzle->GetCageZoneValue(firstCells(20)), -1);
}

TEST(Edges, DiamondsAndBattenburgsFollowParity) {
  const auto puzzle = Puzzle("style:parity_kropki");
  EXPECT_TRUE(puzzle->HasParityKropkiWhiteConnection({1, 1}, {1, 2}));
  EXPECT_TRUE(puzzle->HasParityKropkiBlackConnection({3, 3}, {3, 4}));
  EXPECT_FALSE(
      Puzzle("style:partial_parity_kropki")->HasParityKropkiWhiteConnection({1, 1}, {1, 2}));
  EXPECT_FALSE(puzzle->HasRatioConnection({1, 1}, {1, 2}));
  // The block reads 1 2 over 4 5, so odd and even alternate. The next one, 6 7 over 9 1, has three
  // odd digits, and the last pair spans no two-by-two block.
  EXPECT_TRUE(puzzle->HasBattenburgConnection({1, 2}, {2, 1}));
  EXPECT_FALSE(puzzle->HasBattenburgConnection({2, 3}, {3, 4}));
  EXPECT_FALSE(puzzle->HasBattenburgConnection({1, 1}, {1, 3}));
}

}  // namespace
}  // namespace lanternfold
