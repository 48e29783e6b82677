/*
 * Checks the techniques for neighbouring digits, thermometers, arrows and lines of equal sum. Most
 * cases are rows of puzzle, notes and expected step, where a missing sentence means that no step
 * may be found. The last test instead asks the state for a bound directly, before and after a
 * change of notes, to see that the answer follows the board.
 */
#include <gtest/gtest.h>

#include "analyser/position.h"
#include "analyser/step_case.h"
#include "puzzle_kit/puzzle_builder.h"

namespace lanternfold::analyser {

using namespace solving;

namespace {

using Puzzle = kit::PuzzleBuilder;

TEST(NonConsecutiveSteps, CellsBesideEveryPlaceLoseTheConsecutiveDigits) {
  const Puzzle puzzle("non_consecutive");
  // A digit goes from a cell that touches all the places left for its neighbour in value. With 5
  // in r3c4 or r3c6, r3c5 touches both and can be neither 4 nor 6. For the set, r2c2 either holds
  // the 1 itself or touches the other four places, so it cannot be 2. In the shared case 4 is next
  // to both 3 and 5, while no digit is next to all of 4/5 or all of 2/4/6, so r1c1 and r2c2 are
  // passed over.
  ExpectSteps({
      {"NotePairNonConsecutiveRow", puzzle, "", "r3c1235789=5",
       "Non Consecutive Note Pair Restriction (Row): 5 can only go in r3c4 and r3c6 in row 3 which "
       "restricts 4/6 from r3c5.",
       "r3c5=46"},
      {"NotePairNonConsecutiveRow", Puzzle(), "", "r3c1235789=5"},
      // The digit with fewer places goes first.
      {"NoteTripleNonConsecutiveBox", puzzle, "", "r23c123=2 r1c23=9 r2c13=9 r3c123=9",
       "Non Consecutive Note Pair Restriction (Box): 9 can only go in r1c1 and r2c2 in box 1 which "
       "restricts 8 from r2c1 and r1c2.",
       "r2c1=8 r1c2=8"},
      {"NoteSetNonConsecutiveBox", puzzle, "", "r13c13=1",
       "Non Consecutive Note Set Restriction (Box): 1 can only go in r1c2, r2c1, r2c2, r2c3 and "
       "r3c2 in box 1 which restricts 2 from r2c2.",
       "r2c2=2"},
      {"NonConsecutiveSharedRestriction", puzzle, "r1c1=45 r2c2=246 r4c5=35", "r3c5=4 r4c4=4",
       "Shared Non Consecutive Restriction: r4c5 can only be 3/5 which prevents r5c5 and r4c6 from "
       "being 4.",
       "r5c5=4 r4c6=4"},
  });
}

TEST(ThermometerSteps, OpenNeighboursBoundEachOther) {
  // Digits must rise from r1c1 to r1c3, so each open cell's highest note caps the cell before it
  // and its lowest note lifts the cell after it.
  const auto thermo = [](const char* style) { return Puzzle(style).Line("thermo", "r1c123"); };
  // With a maximum of 5 in r1c2, r1c1 must stay below 5 and loses 5 and 6. A known middle cell
  // gives no step, and neither does a slow thermometer, whether the style or a variant names it.
  ExpectSteps({
      {"ThermoIncreasingLinesMaximum", thermo("thermometer"), "r1c1=23456 r1c2=345", "",
       "Increasing Lines (Max): r1c2 has a maximum value of 5 removing 5/6 as possible values in "
       "r1c1.",
       "r1c1=56"},
      {"ThermoIncreasingLinesMinimum", thermo("thermometer"), "r1c1=23 r1c2=345 r1c3=39", "",
       "Increasing Lines (Min): r1c2 has a minimum value of 3 removing 3 as a possible value in "
       "r1c3.",
       "r1c3=3"},
      {"ThermoIncreasingLinesMaximum", thermo("thermometer").Known("r1c2=2"), "", ""},
      {"ThermoIncreasingLinesMaximum", thermo("slow_thermo"), "", ""},
      {"ThermoIncreasingLinesMinimum", thermo("thermometer").Variant("slow_thermo"), "", ""},
  });
}

TEST(ArrowSteps, ShaftsAreSummedWithoutRepeatsInSight) {
  // The bulb holds 3 in the solution because two of the rows below end by placing it.
  const Puzzle arrow = Puzzle("arrow").Line("arrow", "r5c5 r5c6 r6c6").Digits("r5c5=3");
  // The shaft cells share column 6 and cannot repeat: notes 1/2/3 sum to between 1+2=3 and 2+3=5,
  // not 2 and 6. For the line, r1c2 can be at most 7-3=4, since the other two shaft cells need at
  // least 1+2. The impossible sums look inside the range: 1 or 5 with a 2 makes 3 or 7, so 4/5/6
  // go although they lie between. A bulb without a shaft gives no step.
  ExpectSteps({
      {"ArrowMinMaxBulbSum", arrow, "r56c6=123", "",
       "Arrow Min Max Bulb: The arrow starting at r5c5 has a minimum value of 3 and a maximum "
       "value "
       "of 5.",
       "r5c5=126789"},
      {"ArrowMinMaxBulbSum", arrow, "r56c6=12", "",
       "Arrow Min Max Bulb: The arrow starting at r5c5 has a minimum value of 3 and a maximum "
       "value "
       "of 3. Therefore r5c5 must be 3.",
       "", "r5c5=3"},
      {"ArrowMinMaxLineSum", Puzzle("arrow").Line("arrow", "r1c1234"), "r1c1=67 r1c234=12345", "",
       "Arrow Min Max Cell: The arrow starting at r1c1 has a minimum value of 6 and a maximum "
       "value "
       "of 7. The other cells have a minimum sum of 3 and a maximum sum of 9 which means r1c2 can "
       "no "
       "longer be 5.",
       "r1c2=5"},
      {"ArrowBulbImpossibleSum", arrow, "r5c5=34567 r5c6=15 r6c6=2", "",
       "Arrow Bulb Impossible Sums: The arrow starting at r5c5 cannot sum to 4/5/6. min 3, max 7",
       "r5c5=456"},
      {"ArrowBulbImpossibleSum", arrow, "r5c5=34 r5c6=13 r6c6=23", "r6c6=3",
       "Arrow Bulb Impossible Sums: The arrow starting at r5c5 cannot sum to 4. min 3, max 5 "
       "Therefore r5c5 must be 3.",
       "", "r5c5=3"},
      {"ArrowMinMaxBulbSum", Puzzle("arrow").Line("arrow", "r5c5"), "", ""},
  });
}

TEST(EqualSumSteps, OtherLinesBoundACell) {
  // Takes the family name as a parameter because two spellings of it must give the same step.
  const auto lines = [](const char* family) {
    return Puzzle("equal_sum_lines").Line(family, "r2c345").Line(family, "r7c123");
  };
  // Row 7 needs at least 5+7+8=20 without repeats, and r2c4 and r2c5 give at most 7+8=15, so r2c3
  // must be at least 20-15=5.
  const char* const kRaised =
      "Equal Lines Min Value: the lines not containing r2c3 have a minimum value of 20. The other "
      "cells on the line have a maximum value of 15 so r2c3 has a minimum value of 5 allowing 4 "
      "numbers to be removed as possibilities.";
  // In the maximum row, r2c5 is 1, so r2c4 must be 4 and the two make 5. Row 7 reaches 2+4+5=11 at
  // most, which caps r2c3 at 11-5=6. A single line has no other line to be compared with, so it
  // gives no step.
  ExpectSteps({
      {"EqualSumLinesMinimum", lines("equal_sum_lines"), "r2c45=1278 r7c123=5789", "", kRaised,
       "r2c3=1234"},
      {"EqualSumLinesMinimum", lines("equal_sum_line"), "r2c45=1278 r7c123=5789", "", kRaised,
       "r2c3=1234"},
      // Taking 1 for r2c4 is a dead end, and must not pass for a total.
      {"EqualSumLinesMaximum", lines("equal_sum_lines"), "r2c4=14 r2c5=1 r7c123=1245", "",
       "Equal Lines Max Value: the lines not containing r2c3 have a maximum value of 11. The other "
       "cells on the line have a minimum value of 5 so r2c3 has a maximum value of 6 allowing 3 "
       "numbers to be removed as possibilities.",
       "r2c3=789"},
      {"EqualSumLinesMaximum", Puzzle("equal_sum_lines").Line("equal_sum_lines", "r2c345"), "", ""},
  });
}

TEST(EqualSumSteps, CrossingLinesBothNoticeAChangeInTheirSharedCell) {
  // The order of the lines matters, because the bound is asked for by index: 0 is r9c89, and the
  // other two cross at r1c1.
  const Puzzle puzzle = Puzzle("equal_sum_lines")
                            .Line("equal_sum_lines", "r9c89")
                            .Line("equal_sum_lines", "r1c12")
                            .Line("equal_sum_lines", "r12c1");
  Position position(puzzle, "r2c1=12");
  SolveState& state = position.state;
  // The lowest of the other lines' maxima counts: 9+8=17 for r1c12 and 9+2=11 for r12c1. Asking
  // before the change matters, since a total kept from this call must not be reused afterwards.
  EXPECT_EQ(state.eqlData.BoundFromOtherLines(state.board, 0, Bound::Max), 11);

  state.board.Keep(kit::Pos("r1c1").Index(), {3, 4});

  // With 4 as its highest note, r1c1 gives 4+9=13 on one line and 4+2=6 on the other. An outdated
  // total for r12c1 would show up as 11 again.
  EXPECT_EQ(state.eqlData.BoundFromOtherLines(state.board, 0, Bound::Max), 6);
}

}  // namespace
}  // namespace lanternfold::analyser
