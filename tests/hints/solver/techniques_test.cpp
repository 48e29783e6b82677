/*
 * Sets up small positions and checks the exact step that one named technique takes in each, along
 * with the sentence that explains it. A Position holds the grid, the notes and the expected texts;
 * ExpectSteps looks the technique up by name and hands both to ExpectStep. That function takes the
 * step on one board and replays its record on another, so searching and applying have to agree. An
 * empty record turns a row into a check that the technique finds nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "hints/solver/technique_list.h"
#include "hints/solver/techniques/thermometers.h"
#include "puzzle_kit/board_kit.h"

namespace lanternfold::hints {

using namespace solving;

namespace {

using namespace kit;
using enum EdgeType;

// A position, and the step that one technique takes in it. Cells that are not named keep all nine
// candidates. Without a record the technique must find nothing.
struct Position {
  // Must match a name in the technique list exactly; rows for ExpectSteps are looked up by it.
  std::string_view technique;
  PE_PuzzleGrid grid;
  // Gives the complete candidates of the cells it names: "r1c4=58" leaves 5 and 8 there.
  const char* only;
  // Takes the listed digits away from cells and keeps their others. Rows and columns multiply, so
  // "r13c123=5" removes 5 from six cells.
  const char* without;
  // The step in its text form. It is compared whole, so the order of digits and cells counts: the
  // naked triple below is recorded as 5,8,2 although its sentence says 2/5/8.
  const char* record = "";
  const char* sentence = "";
};

void ExpectStep(const Technique& technique, const Position& position) {
  SCOPED_TRACE(position.technique);
  TestBoard test(position.grid, position.only, position.without);
  // Copied before the technique runs, because TakeStep changes the board it is given.
  Board replayed = test.board;
  const std::optional<Step> step = technique.TakeStep(test.board);
  // An absent step is compared as an empty string, so one line covers both a wrong step and an
  // unexpected or absent one.
  ASSERT_EQ(step ? ToString(*step) : "", position.record);
  if (!step) return;

  Hints hints;
  // The replay gets nothing but the step, so whatever the search knew has to be recorded in it or
  // be derivable from the board.
  EXPECT_TRUE(ApplyStep(replayed, *step, &hints));
  EXPECT_EQ(hints, Hints{position.sentence});
  // Both routes must end with the same notes in each cell, or a list of steps would lead to
  // another position than the search did.
  for (CellIndex cell : CellSet::All()) ASSERT_EQ(replayed.Notes(cell), test.board.Notes(cell));
  // Applying the step again must report no progress. Success would mean that the first time left
  // removals behind.
  EXPECT_FALSE(ApplyStep(replayed, *step)) << "the step left some of its work undone";
}

void ExpectSteps(std::initializer_list<Position> positions) {
  for (const Position& position : positions) {
    const auto technique = std::ranges::find(GetTechniques(), position.technique, &Technique::name);
    // Stops before the iterator is read, and reports the name, which catches a misspelt row.
    ASSERT_NE(technique, GetTechniques().end()) << position.technique;
    ExpectStep(*technique, position);
  }
}

// A grid with no extra lines, cages or marks, shared by the rows that rest on rows, columns and
// boxes alone.
const PuzzleBuilder kClassic;

PuzzleBuilder WithEdge(std::string_view style, std::string_view cells, EdgeType type) {
  return PuzzleBuilder(style).Edge(cells, type);
}

TEST(HintTechniques, SinglesAndSets) {
  // In box 2 the digit 7 is excluded from eight cells, which leaves r2c5. In the hidden triple, 3,
  // 5 and 8 have just r2c1, r2c7 and r2c9 left, and each of those cells lacks one of the three, so
  // the technique must accept a set whose cells are not all complete. The naked triple 5/8, 2/5,
  // 2/8 makes the same point from the side of the cells.
  ExpectSteps({
      // Box 1 has a single too, but later in reading order.
      {"HiddenSingleBox", kClassic, "", "r12c123=4 r3c12=4 r13c456=7 r2c46=7",
       "singlePosition:box:7:2:5", "Hidden Single (box): 7 can only go in r2c5 in box 2."},
      {"NakedSingle", kClassic, "r2c9=4 r3c1=5", "", "nakedSingle:4:2:9",
       "Naked Single: r2c9 can only be 4."},
      {"HiddenPairRow", kClassic, "", "r3c2345689=16", "hiddenSet:row:3:2:1,6:31,37",
       "Hidden Pair (row): 1/6 pair at r3c1 and r3c7 removes all other candidates from those "
       "cells."},
      {"HiddenTripleRow", kClassic, "", "r2c234568=358 r2c1=3 r2c9=5 r2c7=8",
       "hiddenSet:row:2:3:3,5,8:27,29,21",
       "Hidden Triple (row): 3/5/8 triple at r2c7, r2c9 and r2c1 removes all other candidates from "
       "those cells."},
      {"NakedTripleColumn", kClassic, "r1c4=58 r5c4=25 r9c4=28", "",
       "nakedSet:column:4:3:5,8,2:14,54,94",
       "Naked Triple (column): 2/5/8 triple at r1c4, r5c4 and r9c4 removes 2/5/8 as candidates in "
       "all other cells in column 4."},
      // The useless pair 1/2 comes first, and ends the row.
      {"NakedPairRow", kClassic, "r1c12=12 r1c34=34", "r1c56789=12"},
  });
}

TEST(HintTechniques, LinePatterns) {
  // The notes are thinned so that few removals remain, which keeps the sentences short and shows
  // that just cells still holding the digit are named. In the X-Wing, 4 in rows 3 and 8 fits
  // columns 2 and 7 alone, and five cells of each column have lost it beforehand, leaving r1c2,
  // r6c2 and r9c7. The first Y-Wing works because 1/6 and 2/6 share the 6; with 1/3 and 1/4 the
  // wings share no digit outside the pivot, so nothing follows.
  ExpectSteps({
      {"CandidateLineRow", kClassic, "", "r13c123=5 r2c5679=5", "candidateLine:row:5:1:2",
       "Candidate Line (row): In box 1, 5 can only go in row 2 which removes 5 as a candidate from "
       "r2c4 and r2c8."},
      {"MultipleLinesColumn", kClassic, "", "r123789c2=4 r1c1=4 r45c3=4 r56c1=4",
       "multipleLines:column:4:1:7:3:1",
       "Multiple Lines (columns): In boxes 1 and 7, 4 can only go in columns 3 and 1 which removes "
       "4 as a candidate from r6c3 and r4c1."},
      {"YWing", kClassic, "r2c2=12 r2c7=16 r5c2=26", "", "ywing:22:27:52",
       "Y-Wing: r2c2 sees both r2c7 and r5c2 forcing 6 at one of those cells which removes 6 as a "
       "possibilty from r5c7."},
      {"YWing", kClassic, "r2c2=12 r2c7=13 r5c2=14", ""},
      {"XWingRow", kClassic, "", "r38c1345689=4 r24579c2=4 r124567c7=4", "nwing:4:row:2:8,3",
       "X-Wing (row): 4 is restricted to columns 2/7 in rows 3/8. This removes 4 as a candidate in "
       "r1c2, r6c2 and r9c7."},
      {"SwordfishColumn", kClassic, "", "r235689c147=9 r1c1=9 r147c35689=9 r4c2=9",
       "nwing:9:column:3:7,4,1",
       "Swordfish (column): 9 is restricted to rows 1/4/7 in columns 1/4/7. This removes 9 as a "
       "candidate in r1c2 and r7c2."},
  });
}

TEST(HintTechniques, Restrictions) {
  const PuzzleBuilder nonConsecutive("non_consecutive");
  // The common idea is that a digit must land in one of a few cells, so a cell affected by each of
  // them loses something. On the queen board r5c5 sees both r1c1 and r1c9 diagonally. When 1 must
  // go in r3c4 or r3c5, one of them is 1 and the other touches it, so neither can be 2. An r5c5 of
  // 3/4 denies both 3 and 4 to its neighbours: one by repetition, the other by being consecutive.
  // On the palindrome r2c2 mirrors r6c6 and r3c3 mirrors r5c5, so the 4 also falls on one of
  // those.
  ExpectSteps({
      {"CandidateRestrictionPairRow", kClassic, "", "r4c1235789=7 r56c46=7",
       "candidateRestriction:row:4:2:7:44,46",
       "Candidate Restriction (row): 7 is restricted to r4c4 and r4c6 in row 4, both of which see "
       "cells r5c5 and r6c5 removing 7 as a candidate from those cells."},
      {"CandidateRestrictionSetRow", PuzzleBuilder("queen_chess"), "", "r1c2345678=89 r9c19=9",
       "candidateRestriction:row:1:9:9:11,19",
       "Candidate Restriction (row): 9 is restricted to r1c1 and r1c9 in row 1, all of which see "
       "cell r5c5 removing 9 as a candidate from that cell."},
      {"NonConsecutiveCandidateRestrictionPairRow", nonConsecutive, "", "r3c1235789=5",
       "nonConsecutiveCandidateRestriction:row:3:2:5:34,36",
       "Non-Consecutive Candidate Restriction (row): 5 is restricted to r3c4 and r3c6 in row 3, "
       "both of which see cell r3c5 removing 4/6 as candidates from that cell."},
      {"NonConsecutiveCandidateRestrictionPairRow", nonConsecutive, "", "r3c1236789=1",
       "nonConsecutiveCandidateRestriction:row:3:2:1:34,35",
       "Non-Consecutive Candidate Restriction (row): 1 is restricted to r3c4 and r3c5 in row 3, "
       "both of which see cells r3c5 and r3c4 removing 2 as a candidate from those cells."},
      {"NonConsecutiveCandidateRestrictionPairRow", kClassic, "", "r3c1235789=5"},
      {"NonConsectutiveSharedRestriction", nonConsecutive, "r1c1=25 r5c5=34", "r4c5=34 r5c4=34",
       "nonConsecutiveSharedRestriction:55",
       "Non-Consecutive Shared Restriction: r5c5 can only be 3/4 which removes 3/4 as candidates "
       "in r6c5 and r5c6"},
      {"PalindromeCandidateRestrictionInBox",
       PuzzleBuilder("palindrome").Line("palindrome", "r2c2 r3c3 r4c4 r5c5 r6c6"), "",
       "r1c123=4 r2c13=4 r3c12=4 r456c4=4 r46c5=4 r5c6=4", "palindromeCandidateRestriction:box:1:4",
       "Palindrome Restricted Candidates (box): 4 is restricted to r2c2 and r3c3 in box 1, both of "
       "which fall along a palindrome. The reciprocal positions on the palindrome all restrict "
       "r4c6 removing 4 as a candidate from that cells."},
  });
}

TEST(HintTechniques, Thermometers) {
  const auto thermo = [](std::string_view style) {
    // The line starts at the low end and its last move is diagonal, so the step from r1c1 to r1c2
    // and the one to r2c3 can follow different rules.
    return PuzzleBuilder(style).Line("thermo", "r1c1 r1c2 r2c3");
  };
  // Bounds travel along the line within one step. From the tip, a maximum of 7 limits r1c2 to 6,
  // and that limits r1c1 to 5. From the start of the non-consecutive line, a minimum of 3 makes
  // r1c2 at least 5, but the diagonal move then asks for just one more, 6. On a slow thermometer
  // the same notes give nothing.
  ExpectSteps({
      {"IncreasingThermosMax", thermo("thermometer"), "r1c1=2567 r1c2=5678 r2c3=4567", "",
       "thermoMinMax:max:11,12,23",
       "Increasing Thermos (Max): r2c3 has a maximum value of 7 removing 7/8 from r1c2. r1c2 has a "
       "maximum value of 6 removing 6/7 from r1c1."},
      // Only orthogonal neighbours must differ by two.
      {"IncreasingThermosMin", thermo("nc_thermometer"), "r1c1=345", "",
       "thermoMinMax:min:11,12,23",
       "Increasing Thermos (Min): r1c1 has a minimum value of 3 removing 1/2/3/4 from r1c2. r1c2 "
       "has a minimum value of 5 removing 1/2/3/4/5 from r2c3."},
      {"IncreasingThermosMin", thermo("slow_thermometer"), "r1c1=345", ""},
  });
  // This search is not looked up in the technique list, so the technique is put together here from
  // the search function and a prototype step. It treats one pair of neighbours: from a minimum of
  // 3 the next cell must reach 5, so 2/3/4 go and 5/6 stay.
  ExpectStep({.search = NonConsecutiveThermoMinMaxHelper,
              .prototype = {StepKey::NonConsecutiveThermoMinMax}},
             {"unlisted", thermo("nc_thermometer"), "r1c1=34 r1c2=23456", "",
              "nonConsecutiveThermoMinMax:min:11:12",
              "Non-Consecutive Increasing Thermos (Min): r1c1 has a minimum value of 3 which "
              "removes 2/3/4 from r1c2."});
}

TEST(HintTechniques, Arrows) {
  const auto arrow = [](std::string_view cells) {
    // The first cell named is the bulb, and the rest form the shaft that has to add up to it.
    return PuzzleBuilder("arrow").Line("arrow", cells);
  };
  // Sums respect that cells seeing each other differ. Two shaft cells of 1/3/5 in a column give at
  // least 1+3=4, and two cells of 1/2 in a row can make just 3, not 2 or 4. For a single shaft
  // cell the others are summed first: with a bulb of at most 7 and at least 1+2 elsewhere, r1c2 is
  // at most 4; with a bulb of 9 and at most 3 elsewhere, it is at least 6. A shaft of one cell has
  // no others, so the record ends in an empty list.
  ExpectSteps({
      {"ArrowSumBulbMin", arrow("r5c5 r4c5 r3c5"), "r34c5=135", "",
       "arrowSumBulbMinMax:min:55,45,35",
       "Arrow Sum Bulb (Min): The arrow starting at r5c5 has a minimum sum of 4 removing 1/2/3 "
       "from r5c5."},
      {"ArrowBulbImpossibleSum", arrow("r5c5 r5c6 r5c7"), "r5c5=234 r5c67=12", "",
       "arrowBulbImpossibleSum:55,56,57",
       "Arrow Impossible Sums: The arrow starting at r5c5 cannot sum to 2/4. Therefore r5c5 must "
       "be 3."},
      {"ArrowSumLineMin", arrow("r1c1 r1c2 r1c3 r1c4"), "r1c1=67 r1c2=123456", "",
       "arrowSumLineMinMax:min:11:12:13,14",
       "Arrow Sum Line (Min): The arrow bulb at r1c1 has a maximum possible value of 7. R1c3 and "
       "r1c4 have a minimum sum of 3 which removes 5/6 as candidates from r1c2."},
      {"ArrowSumLineMax", arrow("r1c1 r1c2 r1c3 r1c4").Known("r1c1=9"), "r1c2=56 r1c34=12", "",
       "arrowSumLineMinMax:max:11:12:13,14",
       "Arrow Sum Line (Max): The arrow starting at r1c1 must sum to 9. R1c4 and r1c3 have a "
       "maximum sum of 3 which removes 5 as a candidate from r1c2. Therefore r1c2 must be 6."},
      {"ArrowSumLineMin", arrow("r3c3 r4c4"), "r3c3=67", "", "arrowSumLineMinMax:min:33:44:",
       "Arrow Sum Line (Min): The arrow bulb at r3c3 has a maximum possible value of 7."},
  });
}

TEST(HintTechniques, CageCombinations) {
  const auto cage = [](std::string_view cells, std::string_view digits) {
    // Digits sets the solution digits of the cage cells, and the cage's total follows from them,
    // as no sum is passed in.
    return PuzzleBuilder("killer").Cage(cells).Digits(digits);
  };
  // 3 and 7 make a cage of 10. With 8 and 9 gone from its notes, 1/9 and 2/8 fail, and 3/7 and 4/6
  // have no use for 1 or 2. A sum of 3 can be just 1/2, which clears these digits from cells that
  // see the whole cage, unless the sum is hidden. In the cage of 12, row 3 needs its 5 inside, so
  // 1/5/6 and 3/4/5 remain and 2/7/8 go; the 9 was gone already.
  ExpectSteps({
      {"KillerImpossibleCombination", cage("r1c2 r1c1", "r1c1=3 r1c2=7"), "r1c1=1346 r1c2=1267", "",
       "killerImpossibleCombination:11",
       "Impossible Killer Combinations: none of the cells in the cage at r1c1 can be 8/9 which "
       "means the cage cannot be 2/8, 1/9 removing 1/2 as possibilities from the cells in the "
       "cage."},
      {"OverlappingKillerCandidateRestriction", cage("r1c1 r1c2", ""), "",
       "r1c56789=12 r3c123=12 r2c23=12", "overlappingKillerCandidateRestriction:11",
       "Overlapping Killer Candidate Restriction: all possible combinations in the cage at r1c1 "
       "contain 1/2 removing them as candidates from r1c3, r2c1 and r1c4."},
      {"OverlappingKillerCandidateRestriction", PuzzleBuilder("killer").HiddenCage("r1c1 r1c2"), "",
       ""},
      {"KillerImpossibleCombinationInRow", cage("r3c1 r3c2 r4c1", "r3c1=5 r3c2=1 r4c1=6"), "",
       "r3c3456789=5 r34c12=9", "killerImpossibleCombinationInUnit:row:3:5",
       "Impossible Killer Combinations:  all candidates for 5 in row 3 are within the cage at r3c1 "
       "which means the cage must contain 5 and cannot be 1/2/9, 1/3/8, 1/4/7, 2/3/7, 2/4/6 which "
       "removes 2/7/8 as possibilities from the cells in the cage."},
  });
}

TEST(HintTechniques, InniesAndOuties) {
  const auto firstSeven = [] {
    // The solution's first row starts with 1 to 7, so this cage sums to 28 and leaves r1c8 and
    // r1c9 uncovered.
    return PuzzleBuilder("killer").Cage("r1c1 r1c2 r1c3 r1c4 r1c5 r1c6 r1c7");
  };
  const char* secondRow = "r2c1 r2c2 r2c3 r2c4 r2c5 r2c6 r2c7 r2c8 r2c9";
  // A unit adds up to 45, and what its cages and known digits leave over belongs to the innies.
  // Rows 1 and 2 make 90, less 28, 45 and the known 8 gives 9. Cells that stick out work the other
  // way: 28 and 20 exceed row 1 by 3, the digit of r2c9. In box 1 the two innies need 15, and
  // without 7/8 just 6/9 is left. In the last row the outies r2c8 and r5c1 share no row, column or
  // box, and no step is expected.
  ExpectSteps({
      {"KillerInniesDoubleRowSingleInnie", firstSeven().Cage(secondRow).Known("r1c8=8"), "", "",
       "killerInnies:row:1,2:1",
       "Killer Innie (row): rows 1/2 have an innie at r1c9 which must be 9."},
      // The known 7 sees both innies, which rules out 7/8.
      {"KillerInniesSingleBoxMultipleInnies",
       PuzzleBuilder("killer")
           .Cage("r1c1 r1c2 r1c3 r2c1 r2c2")
           .Cage("r3c3 r2c3 r3c4")
           .Known("r3c1=7 r3c2=8"),
       "r23c3=24569", "", "killerInnies:box:1:9",
       "Killer Innie (box): box 1 has innies at r3c3 and r2c3 which must sum to 15, therefore the "
       "innies cannot contain 2/4/5."},
      // The innie's digit would need the total that the second cage hides.
      {"KillerInniesSingleRowSingleInnie",
       PuzzleBuilder("killer").Cage("r1c1 r1c2 r1c3 r1c4").HiddenCage("r1c5 r1c6 r1c7 r1c8"), "",
       ""},
      {"KillerOutiesSingleRowSingleInnie", firstSeven().Cage("r1c8 r1c9 r2c9"), "", "",
       "killerOuties:row:1:1", "Killer Outie (row): row 1 has an outie at r2c9 which must be 3."},
      // The outies sum to 5, and the known outie's 1 leaves 2/3.
      {"KillerOutiesSingleRowMultipleInnies",
       firstSeven().Cage("r1c8 r1c9 r2c9 r2c8 r2c7").Known("r2c7=1"), "r2c89=2345", "",
       "killerOuties:row:1:9",
       "Killer Outie (row): row 1 has outies at r2c9 and r2c8 which must sum to 5, therefore the "
       "outies cannot contain 4/5."},
      {"KillerOutiesSingleRowMultipleInnies", firstSeven().Cage("r1c8 r2c8").Cage("r1c9 r5c1"), "",
       ""},
  });
}

TEST(HintTechniques, MarkedEdges) {
  const auto twoDots = [](EdgeType dot) {
    // r5c5 is the middle cell and its two partners share column 5, so they cannot both take the
    // same digit.
    return WithEdge("partial_kropki", "r5c5 r6c5", dot).Edge("r5c5 r4c5", dot);
  };
  // Each candidate needs a partner across the mark. With a black dot, 1/3/4 allows 2/6/8 opposite,
  // so the 1 in r1c2 goes, and without a 2 there the 1 in r1c1 goes too. A middle cell with two
  // black dots needs two different partners, which 2 and 4 alone have: 1/4 and 2/8. With white
  // dots 1 and 9 fail, having one partner each. In the matching restriction a 9 at r4c2 puts 8 in
  // r5c2 and a 9 at r4c7 puts it in r4c8; r5c8 sees both cells.
  ExpectSteps({
      {"KropkiConnectionImpossibleNotes", WithEdge("partial_kropki", "r1c1 r1c2", KropkiBlackDot),
       "r1c1=134 r1c2=168", "", "kropkiConnectionImpossibleNotes:black:11:12",
       "Kropki Black Impossible Neighbor Notes: r1c1 can only be 1/3/4 removing 1 as a candidate "
       "in r1c2. r1c2 can only be 1/6/8 removing 1 as a candidate in r1c1."},
      {"DominoXVConnectionImpossibleNotes", WithEdge("partial_xv", "r4c4 r4c5", VEdge),
       "r4c4=12 r4c5=1234", "", "xvConnectionImpossibleNotes:v:44:45",
       "Domino V-Connection Impossible Neighbor Notes: r4c4 can only be 1/2 removing 1/2 as "
       "candidates in r4c5."},
      {"KropkiDoubleBlackConnection", twoDots(KropkiBlackDot), "", "",
       "kropkiDoubleBlackConnection:55:65:45",
       "Kropki Double Black Connection: r5c5 has black connections with r6c5 and r4c5 which see "
       "each other, therefore r5c5 can only be 2/4 and r6c5 and r4c5 can not be 3/6."},
      {"KropkiDoubleBlackConnection", twoDots(KropkiBlackDot), "r5c5=24", ""},
      {"KropkiDoubleWhiteConnection", twoDots(KropkiWhiteDot), "", "",
       "kropkiDoubleWhiteConnection:55:65:45",
       "Kropki Double White Connection: r5c5 has white connections with r6c5 and r4c5 which see "
       "each other, therefore r5c5 cannot be 1/9."},
      {"KropkiConnectionCandidateRow", WithEdge("partial_kropki", "r3c1 r3c2", KropkiBlackDot), "",
       "r3c3456789=4", "kropkiConnectionCandidateInUnit:row:3:4:31:32",
       "Kropki Black Connection Candidates (row): 4 is restricted to r3c1 and r3c2 in row 3 which "
       "means those cells can only contain 2/4/8."},
      {"DominoXVConnectionCandidateBox", WithEdge("partial_xv", "r1c1 r2c1", XEdge), "",
       "r123c23=3 r3c1=3", "xvConnectionCandidateInUnit:box:1:3:11:21",
       "Domino X-Connection Candidates (box): 3 is restricted to r1c1 and r2c1 in box 1 which "
       "means those cells can only contain 3/7."},
      {"DominoCandidatesMatchingRestrictions",
       WithEdge("partial_kropki", "r4c2 r5c2", KropkiWhiteDot).Edge("r4c7 r4c8", KropkiWhiteDot),
       "", "r4c1345689=9 r4c123=8 r5c79=8", "dominoCandidatesMatchingRestrictions:row:4:white:9",
       "Domino White-Dot Matching Restriction: (row) 9 is restricted to r4c2 and r4c7 in row 4 "
       "which means 8 has to be in r5c2 and r4c8 removing 8 as a candidate in r5c8."},
  });
}

TEST(HintTechniques, UnmarkedEdges) {
  // A corner cell with a single edge to reason across.
  const auto corner = [](std::string_view style, EdgeType mark = KropkiEmpty) {
    // r1c1 has just two neighbours, and the question edge silences the lower one, so a step can
    // come from the edge to r1c2 alone.
    return WithEdge(style, "r1c1 r1c2", mark).Edge("r1c1 r2c1", QuestionEdge);
  };
  const auto between = [](std::string_view style, EdgeType mark) {
    // Puts r2c4 between two edges: a bare one to r2c3 and one to r2c5 that the row chooses.
    return WithEdge(style, "r2c3 r2c4", KropkiEmpty).Edge("r2c4 r2c5", mark);
  };
  // A bare edge forbids the pairs that would have earned a mark, and a digit goes when it clashes
  // with each remaining candidate opposite. With 4/7 under both rule sets, 3 is next to 4 and
  // makes 10 with 7, 6 makes 10 with 4 and is next to 7, and 8 doubles 4 and is next to 7. Rows
  // without a record show when this must not be used: the edge has its own mark, a V or white dot
  // covers 2 and 3, or a partial variant applies. For 5 the X and V rules have no different digit
  // to exclude.
  ExpectSteps({
      {"KropkiNonConnectionImpossibleNotes", corner("kropki"), "r1c1=45", "",
       "kropkiNonConnectionImpossibleNotes:white:11:12",
       "Kropki Non-White Impossible Neighbor Notes: r1c1 can only be 4/5 removing 4/5 as "
       "candidates in r1c2."},
      {"KropkiNonConnectionImpossibleNotes", corner("kropki", KropkiBlackDot), "r1c1=12", ""},
      {"KropkiNonConnectionImpossibleNotes", corner("kropki", VEdge), "r1c1=23", ""},
      {"DominoXVNonConnectionImpossibleNotes", corner("xv"), "r1c1=37", "r1c2=3",
       "xvNonConnectionImpossibleNotes:x:11:12",
       "Domino Non-X Connection Impossible Neighbor Notes: r1c1 can only be 3/7 removing 7 as a "
       "candidate in r1c2."},
      {"DominoXVNonConnectionImpossibleNotes", corner("xv", KropkiWhiteDot), "r1c1=23", ""},
      {"DominoNonConnectionImpossibleNotes", corner("kropki_xv"), "r1c1=47", "",
       "dominoNonConnectionImpossibleNotes:11:12",
       "Domino Non-Connection Impossible Neighbor Notes: r1c1 can only be 4/7 removing 3/6/8 as "
       "candidates in r1c2."},
      {"DominoNonConnectionImpossibleNotes", corner("kropki").Variant("partial_kropki"), "r1c1=45",
       ""},
      {"KropkiNonConnectionCandidateRow", corner("kropki"), "", "r1c3456789=3",
       "kropkiNonConnectionCandidateInUnit:row:1:3:11:12",
       "Kropki Non-Connection Impossible Candidates (row): 3 is restricted to r1c1 and r1c2 in row "
       "1 which means those cells can not contain 2/4/6."},
      {"KropkiNonConnectionCandidateRow", corner("kropki", VEdge), "", "r1c3456789=3"},
      {"DominoXVNonConnectionCandidateRow", corner("xv"), "", "r1c3456789=1",
       "xvNonConnectionCandidateInUnit:row:1:1:11:12",
       "Domino XV Non-Connection Impossible Candidates (row): 1 is restricted to r1c1 and r1c2 in "
       "row 1 which means those cells can not contain 4/9."},
      {"DominoXVNonConnectionCandidateRow", corner("xv"), "", "r1c3456789=5"},
      {"KropkiNonConnectionCandidatesSetRow", between("kropki", KropkiEmpty), "", "r2c1246789=5",
       "kropkiNonConnectionCandidatesSet:white:row:2:5",
       "Kropki Negative Connection Candidates (non-White): 5 can only go in r2c3 and r2c5 in row "
       "2, both of which are neighbors of r2c4 removing 4/6 as candidates in that cell."},
      // The 2 may stand beside a 3 under the V.
      {"KropkiNonConnectionCandidatesSetRow", between("kropki_xv", VEdge), "",
       "r2c1246789=3 r2c4=6", "kropkiNonConnectionCandidatesSet:white:row:2:3",
       "Kropki Negative Connection Candidates (non-White): 3 can only go in r2c3 and r2c5 in row "
       "2, both of which are neighbors of r2c4 removing 4 as a candidate in that cell."},
  });
}

}  // namespace
}  // namespace lanternfold::hints
