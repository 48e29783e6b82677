/*
 * Checks the techniques that use cage totals, first within one cage and then across whole rows.
 * The row techniques rest on a row adding up to 45: what the cages leave over belongs to the
 * uncovered cells, and what they exceed it by belongs to the cells sticking out. Each expected
 * number follows from the cage cells' digits in the solution.
 */
#include <gtest/gtest.h>

#include "analyser/step_case.h"
#include "puzzle_kit/puzzle_builder.h"

namespace lanternfold::analyser {
namespace {

using Puzzle = kit::PuzzleBuilder;

TEST(KillerSteps, CombinationsOfOneCage) {
  // The digits set the totals of the cages added later: 10 here, then 1+4+7=12 and 8+9=17. Each
  // row copies its base puzzle before adding a cage, so no cage carries over.
  const Puzzle ten = Puzzle("killer").Digits("r2c3=4 r2c4=6");
  const Puzzle twelve = Puzzle("killer").Digits("r4c1=1 r4c2=4 r4c3=7");
  const Puzzle seventeen = Puzzle("killer").Digits("r1c3=8 r1c4=9");
  // In the cage of 10, losing 1 also costs 9. In the cage of 12, a certain 7 leaves 5 for two
  // cells, as 1+4 or 2+3, so 5 and 6 go. A cage of 17 must hold 8 and 9, and as it spans two boxes
  // only row 1 sees both of its cells. The sentence names r2c3 although the cage lists r2c4 first.
  // A hidden total gives none of these steps, nor does a cage in a classic puzzle.
  ExpectSteps({
      {"RemoveImpossibleKillerCombinations", Puzzle(ten).Cage("r2c4 r2c3"), "", "r2c34=15",
       "Impossible Killer Combinations: none of the cells in the cage at (2, 3) can be 1 removing "
       "9 "
       "as possibilities from the cells in the cage.",
       "r2c34=9"},
      {"RemoveImpossibleKillerCombinationsFromRowCandidates", Puzzle(twelve).Cage("r4c123"), "",
       "r4c456789=7 r4c123=89",
       "Impossible Killer Combinations: all candidates for 7 in row 4 are within the cage at r4c1 "
       "meaning the cage must contain 7 removing 5/6 as possibilities from all cells in the cage.",
       "r4c123=56"},
      {"OverlappingKillerCandidateRestriction", Puzzle(seventeen).Cage("r1c34"), "",
       "r1c125689=89 r1c7=8",
       "Overlapping Killer Candidate Restriction: the cage at r1c3 must contain 9 removing them as "
       "candidates from r1c7.",
       "r1c7=9"},

      {"RemoveImpossibleKillerCombinations", Puzzle(ten).HiddenCage("r2c34"), "", "r2c34=15"},
      {"RemoveImpossibleKillerCombinationsFromRowCandidates", Puzzle(twelve).HiddenCage("r4c123"),
       "", "r4c456789=7"},
      {"OverlappingKillerCandidateRestriction", Puzzle(seventeen).HiddenCage("r1c34"), "", ""},
      {"OverlappingKillerCandidateRestriction", Puzzle("classic").Cage("r1c89"), "", ""},
  });
}

TEST(KillerSteps, Innies) {
  const Puzzle killer("killer");
  // The cage over r1c3456789 leaves 3 for two cells, so 1 and 2 stay and 4/5/9 go; the simple
  // technique handles no such pair. Two rows make 90, and the cages in rows 3 and 4 cover 83 of
  // it, leaving 7. In the last row both cages contain r1c5, so subtracting both would count that
  // cell twice.
  ExpectSteps({
      // The second cage counts as inside, because it leaves the row only through a known cell.
      {"KillerInniesSingleRowSimple",
       Puzzle(killer).Cage("r1c1234").Cage("r1c5678 r2c8").Known("r2c8=2"), "", "",
       "Killer Innie: row 1 has an innie at r1c9 which must be 9.", "", "r1c9=9"},
      {"KillerInniesSingleRowSimple", Puzzle(killer).Cage("r1c3456789"), "", ""},
      {"KillerInniesSingleRow", Puzzle(killer).Cage("r1c3456789"), "r1c12=12459", "",
       "Killer Innie: row 1 has an innie at r1c1 and r1c2 which must sum to 3, therefore the "
       "innies "
       "cannot contain 4/5/9",
       "r1c12=459"},
      {"KillerInniesDoubleRow", Puzzle(killer).Cage("r3c123456789").Cage("r4c12345").Cage("r4c789"),
       "", "", "Killer Innie: row 3/4 has an innie at r4c6 which must be 7.", "", "r4c6=7"},
      // These two innies do not see each other.
      {"KillerInniesDoubleRow", Puzzle(killer).Cage("r1c23456789").Cage("r2c12345678"), "", ""},
      // A hidden total counts like a shown one.
      {"KillerInniesSingleRowSimple", Puzzle(killer).Cage("r1c1234").HiddenCage("r1c5678"), "", "",
       "Killer Innie: row 1 has an innie at r1c9 which must be 9.", "", "r1c9=9"},
      {"KillerInniesSingleRowSimple", Puzzle(killer).Cage("r1c12345").Cage("r1c5678"), "", ""},
  });
}

TEST(KillerSteps, Outies) {
  const Puzzle killer("killer");
  // In the first row the known 1 and the two cages make 48, and the 3 above 45 is the outie. Two
  // outies in row 2 that sum to 4 must be 1 and 3, since 2+2 would repeat. No step is allowed when
  // r1c1 is neither known nor caged, when a total is hidden, or when the cages overlap at r1c6.
  // Hidden totals do count for innies, so the two techniques differ here.
  ExpectSteps({
      {"KillerOutiesSingleRowSimple",
       Puzzle(killer).Known("r1c1=1").Cage("r1c2345").Cage("r1c6789 r2c9"), "", "",
       "Killer Outie: row 1 has an outie at r2c9 which must be 3.", "", "r2c9=3"},
      {"KillerOutiesSingleRow", Puzzle(killer).Cage("r1c12345").Cage("r1c6789 r2c9 r2c7"), "", "",
       "Killer Outie: row 1 has an outie at r2c9 and r2c7 which must sum to 4, therefore the "
       "outies "
       "cannot contain 2/4/5/6/7/8/9",
       "r2c79=2456789"},
      {"KillerOutiesSingleRow", Puzzle(killer).Cage("r1c2345").Cage("r1c6789 r2c9"), "", ""},
      {"KillerOutiesSingleRow", Puzzle(killer).HiddenCage("r1c12345").Cage("r1c6789 r2c9"), "", ""},
      {"KillerOutiesSingleRow", Puzzle(killer).Cage("r1c123456").Cage("r1c6789 r2c9"), "", ""},
  });
}

}  // namespace
}  // namespace lanternfold::analyser
