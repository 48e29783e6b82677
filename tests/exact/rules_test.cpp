/*
 * Holds the rules of the exact solver against small fillings worked out by hand. Each example's
 * records become a puzzle and then a Problem, and Allows asks the peers and every constraint in
 * turn whether they object to the digits. Nothing is searched, so a filling passes as long as no
 * single rule sees a conflict, whether or not it could be completed. The last tests cover clues
 * that must add no constraint and clues that must be refused.
 */
#include "exact/rules.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "exact/pattern_puzzle.h"
#include "support/text.h"

namespace lanternfold::exact {
namespace {

// Whether no single rule objects to the digits, written row by row ("12/.4") with "." for any.
bool Allows(const Problem& problem, std::string_view digits) {
  Masks candidates;
  // Every cell starts with all digits open; those that the filling names are then cut down to one.
  candidates.fill(DigitsUpTo(problem.size));
  const std::vector<std::string_view> rows = Split(digits, '/');
  // Rows and columns that the filling leaves out stay open, so "4///....4" sets just r1c1 and
  // r4c5.
  for (int row = 0; row < std::ssize(rows); ++row) {
    for (int column = 0; column < std::ssize(rows[row]); ++column) {
      if (rows[row][column] == '.') continue;
      candidates[problem.CellAt({row + 1, column + 1})] = Bit(rows[row][column] - '0');
    }
  }
  for (int a = 0; a < problem.CellCount(); ++a) {
    // Two open cells may well have equal candidates, so a pair counts as a repeat only when the
    // first is down to one digit; equality then means that the second is too. Stopping at b < a
    // visits each pair once.
    for (int b = 0; b < a && IsSingle(candidates[a]); ++b) {
      if (problem.peers[a][b] && candidates[a] == candidates[b]) return false;
    }
  }
  for (const Constraint& constraint : problem.constraints) {
    // Narrow works on the masks it is given. A fresh copy for each constraint keeps what one rule
    // has struck out from reaching the next, so a refusal comes from one rule alone.
    Masks scratch = candidates;
    if (!constraint.diagram->Narrow(constraint.cells, scratch)) return false;
  }
  return true;
}

// The maker keeps whatever the rules accept, so these examples, worked by hand from the rules page,
// are what ties the shipped puzzles to the rules that players read.
struct Example {
  // Where a record writes no value, the pattern solution supplies it. The first killer cage covers
  // 3, 4 and 7 there, so it must sum to 14.
  std::string_view records;  // Lines of puzzle text, separated by blanks.
  // Each filling is tried by itself and must pass. For the knight, "..5/...5" puts the fives at
  // r1c3 and r2c4, which touch at a corner but are no knight's move apart; r2c5 would be.
  std::string_view obey;     // Fillings, separated by blanks.
  // Each filling must be refused by itself, so two ways to break a rule need two fillings. In the
  // first killer cage 1 + 9 + 5 misses the sum of 14, while 4 + 6 + 4 meets it but repeats a
  // digit. Open cells count too: a lone 1 at the head of the arrow is refused because two digits
  // sum to at least 2.
  std::string_view breach;
};

// clang-format off
constexpr Example kExamples[] = {
    {"style:knight_chess", "..5/...5", "..5/....5 ..5//...5 ...5/.5"},
    {"style:king_chess", "..5/....5", "..5/...5 ...5/..5"},
    {"style:queen_chess", "8////....8 9////.....9", "9////....9 /////9///...9 ........9////////9"},
    {"style:non_consecutive", "46 4/.5", "45 4/3"},
    {"variant:diagonal", ".4////....4", "4////....4 ........4////....4"},
    {"variant:anti_diagonal", "1/.2/..3/...2", "1/.2/..3/...4"},
    {"variant:disjoint_group", "4///....4", "4///...4"},
    {"variant:159", "3.1 1...5...9 .5..2", "3..1 ....25 ..9.....4"},
    {"variant:quadro", "13/52", "13/57 ..24/..68"},
    {"variant:battenburg", "12/45 .....67/.....91", "12/35 .....67/.....92"},
    {"style:killer cage:1,3:1,4:2,4", "..19/...4", "..19/...5 ..46/...4"},
    {"style:killer cage:override=4:1,1:1,2 cage:hideSum:2,3:2,4:3,4", "31/..49", "12 /..4/...4"},
    {"variant:zone cage:1,1:1,2:2,1", "42/1", "43/1"},
    {"variant:round_off cage:1,5:1,4", "...45 ...54", "...43 ...56"},
    {"variant:extra_regions cage:hideSum:1,3:1,4:2,4", "..1/...2", "..1/...1"},
    {"variant:clone clone:1:1,1:1,2 clone:1:4,4:4,5", "12///...12", "12///...21"},
    {"style:thermometer line:1,3:1,4:2,4", "..25/...9", "..52 ..25/...5 ..8"},
    {"style:slow_thermo line:1,3:2,4:2,5", "..4/...45", "..4/...3"},
    {"style:arrow arrowLine:1,2:1,3:2,4", ".84/...4", ".84/...3 .1"},
    {"style:pill_arrow pillArrowLine:1,2:1,1:2,1:2,2", "13/67", "31 13/68"},
    {"variant:german_whispers line:german_whispers:1,1:1,2:1,3", "492", "48 .5"},
    {"variant:dutch_whispers line:dutch_whispers:1,1:1,2:1,3", "159", "158"},
    {"style:renban line:renban:1,3:1,4:2,4", "..53/...4", "..53/...6 ..45/...4"},
    {"variant:anti_renban line:anti_renban:1,3:1,4:2,4", "..15/...3", "..15/...2 ..15/...1"},
    {"variant:entropic_lines line:entropic:1,1:1,2:1,3:1,4", "3491", "3496 342"},
    {"variant:modular_lines line:modular_line:1,1:1,2:1,3:1,4", "1594", "1592 157"},
    {"variant:parity_lines line:parity_line:1,1:1,2:1,3", "153 286", "152"},
    {"variant:alternating_parity_lines line:alternating_parity_line:1,1:1,2:1,3", "125", "124"},
    {"variant:ten_lines line:ten_line:1,1:1,2:1,3:1,4", "1937 1234", "1397 1936"},
    {"style:palindrome line:palindrome:1,3:1,4:2,4", "..71/...7", "..71/...6"},
    {"variant:zipper_lines line:zipper:1,1:1,2:1,3:1,4:1,5", "12756 31986", "12765 12856"},
    {"variant:between_lines line:between:1,1:1,2:1,3:1,4", "7452", "7482 1..3"},
    {"variant:lockout_lines line:lockout:1,1:1,2:1,3:1,4", "7193", "7143 6193"},
    {"variant:region_sum_lines line:region_sum_line:1,2:1,3:1,4:2,3", ".347/..7", ".348 .347/..6"},
    {"style:equal_sum_lines line:equal_sum_line:1,1:1,2 line:equal_sum_line:2,1:2,2", "18/45", "18/46"},
    {"evenCell:1:1 oddCell:1:2", "81", "7 .2"},
    {"minCell:1:1 maxCell:1:4", "2317/4..6", "23/1 ...7/...8"},
    {"variant:trio", "312564", "4 ...7 ......1"},
    {"variant:fortress stamp:fortress:1:1 stamp:fortress:1:2", "583/47", "58/6 .56"},
    {"variant:moat stamp:moat:1:1 stamp:moat:1:2", "523/64", "52/4 .21"},
    {"variant:quadruple cornerData:quadruple:1,1:2,7", "71/32", "71/34"},
    {"variant:quadruple_max cornerData:quadruple_max:1,1:6", "61/32", "61/37 51/32"},
    {"variant:exclusion cornerData:exclusion:1,1:2,7", "13/45", "/.7"},
    {"style:kropki", ".43 .76", ".46 3/4 3/6"},
    {"style:partial_kropki edgeType:1:1:1:2:blackDot edgeType:1:2:1:3:whiteDot", "6345 123", "62 .35"},
    {"style:xv", ".14 1/4 /.....73", ".15 19 14 .1/.9"},
    {"style:partial_xv edgeType:1:1:1:2:xEdge", "7328", "72"},
    {"style:kropki_xv", "1/4 .2/.6", "1/2 .2/.3 .2/.4 .2/.8"},
    {"variant:ratio edgeType:1:1:2:1:ratioDot", "8/2", "9/2 6/2"},
    {"variant:difference edgeType:1:1:2:1:differenceDot", "8/5", "8/4"},
    {"variant:sum_dot edgeType:1:1:2:1:sumDot", "3/2", "3/4"},
    {"style:sandwich clue:1:0:7 clue:0:9:x", "29341 179", "19 1359"},
    {"variant:before_nine clue:1:10:5:before_nine", "......932 .......95", "59 ......942"},
    {"variant:x_sums clue:0:1:10:x_sums", "2/8 3/1/6/9", "2/7 1"},
    {"variant:next_to_nine clue:1:0:27:next_to_nine clue:2:0:4:next_to_nine", "1792 /94 /.......49", "1793 92 /493 /........4"},
    {"variant:little_killer clue:4:0:9:little_killer:topRight clue:0:2:4:little_killer:bottomLeft", "4.1/.2/6", "4.1/.2/5 3"},
    {"variant:outside clue:1:10:27:outside", "......712", "......713"},
};
// clang-format on

TEST(ExactRules, AcceptAndRefuseWorkedExamples) {
  for (const auto& [records, obey, breach] : kExamples) {
    // Blanks become line breaks here, so no single record in the table may contain one.
    const Problem problem = ProblemOf(*PatternPuzzle(ReplaceAll(records, " ", "\n")));
    for (std::string_view digits : Split(obey, ' ')) {
      EXPECT_TRUE(Allows(problem, digits)) << records << " with " << digits;
    }
    for (std::string_view digits : Split(breach, ' ')) {
      EXPECT_FALSE(Allows(problem, digits)) << records << " with " << digits;
    }
  }
}

TEST(ExactRules, IgnoreCluesThatTheRulesPageDoesNotExplain) {
  // These records draw a line, a cage and a clue but name no style or variant that would give them
  // a meaning, so no constraint may come of them.
  EXPECT_TRUE(
      ProblemOf(*PatternPuzzle("line:1,1:1,2\ncage:2,1:2,2\nclue:1:0:7")).constraints.empty());
}

TEST(ExactRules, RefuseCluesThatMakeNoSense) {
  // Column 10 is off the grid, a clue at 0:0 faces neither a row nor a column, and "?" is no value
  // for a sandwich.
  for (std::string_view records : {"style:thermometer\nline:1,9:1,10", "style:sandwich\nclue:0:0:5",
                                   "style:sandwich\nclue:1:0:?"}) {
    // The type matters: any other exception fails the test as well.
    EXPECT_THROW(ProblemOf(*PatternPuzzle(records)), std::invalid_argument) << records;
  }
}

}  // namespace
}  // namespace lanternfold::exact
