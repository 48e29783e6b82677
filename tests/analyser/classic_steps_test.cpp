/*
 * Checks solving techniques on small positions written as cell lists, in which "r12c3=45" means
 * digits 4 and 5 at r1c3 and r2c3. Most tests hand a table to ExpectSteps: a technique, a puzzle,
 * the candidates that some cells keep, those that cells lose, then the explanation and the
 * resulting removals or placement. Rows that end before the explanation describe positions in
 * which no step is expected.
 */
#include <gtest/gtest.h>

#include "analyser/position.h"
#include "analyser/step_case.h"
#include "analyser/techniques/techniques.h"
#include "puzzle_kit/puzzle_builder.h"

namespace lanternfold::analyser {

using namespace solving;

namespace {

using Puzzle = kit::PuzzleBuilder;

// In the first case 7 is left only r3c1 in box 1 and 3 only r3c6 in box 2, so box order decides.
// The two queen_chess cases differ by the 9s: a lone place for 4 gives no step, one for 9 does.
TEST(ClassicSteps, Singles) {
  ExpectSteps({
      // The lower box wins over the lower digit.
      {"SinglePositionBox", Puzzle(), "", "r12c123=7 r3c23=7 r12c456=3 r3c45=3",
       "Single Position (Box): 7 can only go in r3c1 in box 1.", "", "r3c1=7"},
      {"SinglePositionRow", Puzzle(), "", "r2c23456789=4",
       "Single Position (Row): 4 can only go in r2c1 in row 2.", "", "r2c1=4"},
      {"SinglePositionNines", Puzzle("queen_chess"), "", "r2c23456789=4"},
      {"SinglePositionNines", Puzzle("queen_chess"), "", "r2c23456789=4 r12345678c1=9",
       "Single Position (Column): 9 can only go in r9c1 in column 1.", "", "r9c1=9"},
      {"SingleCandidateBoxSet", Puzzle(), "r1c4=4 r3c1=7", "",
       "Single Candidate: 7 is the only candidate at r3c1.", "", "r3c1=7"},
  });
}

// Four known digits leave five open cells in box 1, so a limit of 4 shuts out the 7 at r3c1 and a
// limit of 5 lets it in.
TEST(ClassicSteps, SingleCandidatesCanBeLimitedToNearlyFullUnits) {
  Position position(Puzzle().Known("r1c1=1 r1c2=2 r1c3=3 r2c1=4"), "r3c1=7");
  EXPECT_FALSE(SingleCandidate(position.state, UnitKind::Box, 4));
  EXPECT_TRUE(SingleCandidate(position.state, UnitKind::Box, 5));
}

// The set's digits are taken from every other cell of the unit, and the step then removes what
// else its own cells hold. In the second case both cells hold just 1 and 4, which leaves nothing
// to remove.
TEST(ClassicSteps, HiddenSets) {
  ExpectSteps({
      {"HiddenPairRow", Puzzle(), "r1c2=14 r1c6=149", "r1c1345789=14",
       "Hidden Pair (Row): 1/4 pair at r1c2 and r1c6 in row 1.", "r1c6=9"},
      {"HiddenPairRow", Puzzle(), "r1c26=14", "r1c1345789=14"},
      {"HiddenTripleRow", Puzzle(), "r2c1=158 r2c7=35 r2c9=38", "r2c234568=358",
       "Hidden Triple (Row): 3/5/8 pair at r2c7, r2c9 and r2c1 in row 2.", "r2c1=1"},
      {"HiddenQuadColumn", Puzzle(), "r1234c3=12345", "r56789c3=1234",
       "Hidden Quad (Column): 1/2/3/4 pair at r1c3, r2c3, r3c3 and r4c3 in column 3.", "r1234c3=5"},
  });
}

// In row 5, r5c7 holds 3 and 8 among four candidates and is passed over, while r5c9 with two
// candidates loses its 3. The targets in the later cases hold three candidates.
TEST(ClassicSteps, NakedSetsOnlyReachCellsWithFewCandidates) {
  ExpectSteps({
      {"NakedPairRow", Puzzle(), "r5c26=38 r5c7=3489", ""},
      {"NakedPairRow", Puzzle(), "r5c26=38 r5c7=3489 r5c9=13", "",
       "2 Naked Pair (Row): 3/8 pair at r5c2 and r5c6 in row 5.", "r5c9=3"},
      {"NakedTripleBox", Puzzle(), "r1c1=12 r1c2=23 r2c1=13 r3c3=145", "",
       "3 Naked Triple (Box): 1/2/3 pair at r1c1, r1c2 and r2c1 in box 1.", "r3c3=1"},
      // The cell that holds the whole set founds it.
      {"NakedQuadColumn", Puzzle(), "r1c1=12 r2c1=23 r3c1=34 r4c1=1234 r9c1=456", "",
       "4 Naked Quad (Column): 1/2/3/4 pair at r4c1, r3c1, r1c1 and r2c1 in column 1.", "r9c1=4"},
  });
}

// A target must see every place left for the digit in the box. Under knight_chess 4 is left r1c3
// and r3c2, and r5c3 sees the first along its column and the second by a knight's move. Under
// queen_chess the places r1c1 and r2c2 share a diagonal with r9c9.
TEST(ClassicSteps, NoteRestrictionsFollowTheStylesSight) {
  ExpectSteps({
      {"NotePairRestrictionBox", Puzzle(), "", "r13c123=4 r2c24679=4",
       "Note Pair Restriction (Box): all possible candidates for 4 in box 1 restrict cells r2c5 "
       "and "
       "r2c8 removing 4 as a candidate in those cells.",
       "r2c58=4"},
      {"NotePairRestrictionBox", Puzzle(), "", "r13c123=4"},
      {"NotePairRestrictionBox", Puzzle("knight_chess"), "",
       "r1c12=4 r2c123=4 r3c13=4 r1c456789=4 r4c3=4",
       "Note Pair Restriction (Box): all possible candidates for 4 in box 1 restrict cells r5c3 "
       "and "
       "r3c4 removing 4 as a candidate in those cells.",
       "r5c3=4 r3c4=4"},
      {"NotePairRestrictionNines", Puzzle("queen_chess"), "",
       "r1c23=9 r2c13=9 r3c123=9 r45678c45678=9",
       "Note Pair Restriction (Box): all possible candidates for 9 in box 1 restrict cell r9c9 "
       "removing 9 as a candidate in that cell.",
       "r9c9=9"},
  });
}

// The same 5s that fill one row of box 1 span three columns, so the column technique finds
// nothing. For the 6s, boxes 1 and 2 use up rows 1 and 3, which box 3 must then leave free: r1c8
// and r3c7 lose theirs.
TEST(ClassicSteps, BoxesAndLines) {
  ExpectSteps({
      {"CandidateLinesRow", Puzzle(), "", "r13c123=5 r2c4678=5",
       "Candidate Line (Row): 5 is restricted to row 2 in box 1 removing 5 as a possibility from "
       "r2c5 and r2c9.",
       "r2c59=5"},
      {"CandidateLinesColumn", Puzzle(), "", "r13c123=5 r2c4678=5"},
      {"MultipleLinesRow", Puzzle(), "", "r1c12379=6 r2c123456=6 r3c89=6",
       "Multiple Lines (Row): 6 is restricted to rows 3 and 1 in box 1 and 2 removing 6 as a "
       "possibility from r3c7 and r1c8.",
       "r1c8=6 r3c7=6"},
      {"MultipleLinesRow", Puzzle().Known("r1c1=6"), "", ""},
  });
}

// The second X-Wing case leaves columns 2 and 7 in row 3 but 2 and 8 in row 8, so the columns do
// not match. In the Swordfish each column keeps only two of the rows 1, 5 and 9. The first Y-Wing
// works because 3 or 7 at r5c5 forces an 8 into one wing; with 38 in both wings, a 3 does so but a
// 7 does not.
TEST(ClassicSteps, FishAndWings) {
  ExpectSteps({
      {"XWingRow", Puzzle(), "", "r38c1345689=4 r24567c2=4 r124679c7=4",
       "X-Wing (Row): 4 is restricted to columns 2/7 in rows 3 and 8 removing 4 as a possibility "
       "from r1c2, r9c2 and r5c7.",
       "r19c2=4 r5c7=4"},
      {"XWingRow", Puzzle(), "", "r3c1345689=4 r8c1345679=4"},
      // The first open cell offers its 6 before any cell offers a 2.
      {"XWingColumn", Puzzle(), "r1c1=69", "r3456789c89=26 r2c1234567=26 r1c234567=6",
       "X-Wing (Column): 6 is restricted to rows 1/2 in columns 8 and 9 removing 6 as a "
       "possibility "
       "from r1c1.",
       "r1c1=6"},
      {"SwordfishColumn", Puzzle(), "",
       "r234678c248=7 r1c2=7 r5c4=7 r9c8=7 r1c13579=7 r5c135679=7 r9c15679=7",
       "Swordfish (Column): 7 is restricted to rows 5/9/1 in columns 2/4/8 removing 7 as a "
       "possibility from r9c3 and r1c6.",
       "r1c6=7 r9c3=7"},
      {"YWing", Puzzle(), "r5c5=37 r2c5=78 r5c1=38", "",
       "Y-Wing: r5c5 sees both r2c5 and r5c1 forcing 8 at one of those cells which removes 8 as a "
       "possibilty from r2c1.",
       "r2c1=8"},
      {"YWing", Puzzle(), "r5c5=37 r2c5=38 r5c1=38", ""},
  });
}

}  // namespace
}  // namespace lanternfold::analyser
