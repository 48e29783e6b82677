/*
 * Checks the solving techniques that reason about marks on the edge between two neighbouring
 * cells, and about edges without a mark. Each row gives a technique id, a puzzle, the notes some
 * cells are cut down to and the notes taken away, followed by the sentence and the removals
 * expected. A row that stops after the notes expects no step. Since the notes fix what the
 * technique can see, a row's numbers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "analyser/step_case.h"
#include "puzzle_kit/puzzle_builder.h"

namespace lanternfold::analyser {
namespace {

using Puzzle = kit::PuzzleBuilder;
using enum EdgeType;

// The edge between r1c1 and the cell below it. The edge to its right never yields a step.
Puzzle Corner(const char* style, EdgeType type) {
  // The corner cell has just two neighbours, and the question mark occupies the edge to r1c2. A
  // removal can therefore only be expected in r2c1, which keeps the expected text to one cell.
  return Puzzle(style).Edge("r12c1", type).Edge("r1c12", QuestionEdge);
}

// The tests pass partial styles here, so the unmarked edges around the pair prove nothing and the
// one mark is the sole source of a step.
Puzzle Marked(const char* style, const char* cells, EdgeType type) {
  return Puzzle(style).Edge(cells, type);
}

TEST(ConnectionSteps, MarksNarrowBothCells) {
  // A digit goes when no note across the mark can partner it. For the black dot, 1 pairs with 2
  // and 2 with 4, but 3 would need 6, which r3c3 lacks. The white dot leaves 9 without an 8. V
  // needs a sum of 5, so only 1 and 4 survive; X needs 10, so 7 fails for want of a 3. The last
  // row puts an X into a style without the XV rule, where it must be ignored.
  ExpectSteps({
      {"KropkiBlackConnectionImpossibleNotes", Marked("partial_kropki", "r23c3", KropkiBlackDot),
       "r2c3=123 r3c3=24", "",
       "Kropki Black Connection Impossible Notes: (3, 3) can only be 2/4 removing 3 from (2, 3). ",
       "r2c3=3"},
      {"KropkiWhiteConnectionImpossibleNotes", Marked("partial_kropki", "r1c12", KropkiWhiteDot),
       "r1c1=14 r1c2=2359", "",
       "Kropki White Connection Impossible Notes: (1, 1) can only be 1/4 removing 9 from (1, 2). ",
       "r1c2=9"},
      {"VConnectionImpossibleNotes", Marked("partial_xv", "r56c5", VEdge), "r5c5=16 r6c5=47", "",
       "V Connection Impossible Notes: r5c5 can only be 1 removing 7 from r6c5. r6c5 can only be 4 "
       "removing 6 from r5c5. ",
       "r5c5=6 r6c5=7"},
      {"XConnectionImpossibleNotes", Marked("partial_xv", "r56c5", XEdge), "r5c5=16 r6c5=479", "",
       "X Connection Impossible Notes: (5, 5) can only be 1/6 removing 7 from (6, 5). ", "r6c5=7"},
      {"XConnectionImpossibleNotes", Marked("partial_kropki", "r56c5", XEdge), "r5c5=16", ""},
  });
}

TEST(ConnectionSteps, MissingMarksNarrowTheNeighbour) {
  // A digit leaves r2c1 when each note of r1c1 either equals it or would have required a mark.
  // With r1c1=37 and neither dots nor XV on the edge, 3 falls to 3 and to 3+7=10, 6 to the double
  // of 3 and the neighbour of 7, and 7 to 3+7 and to 7. The Non-X row has a V on its edge: that
  // excludes no sum of 10 by itself, so 4 still falls to 4+6.
  ExpectSteps({
      {"KropkiNonWhiteConnectionImpossibleNotes", Corner("kropki", KropkiEmpty), "r1c1=45", "",
       "Kropki Non-White Connection Impossible Notes: r1c1 can only be 4/5 removing 4/5 as "
       "possibilities in r2c1.",
       "r2c1=45"},
      {"KropkiNonBlackConnectionImpossibleNotes", Corner("kropki", KropkiEmpty), "r1c1=28", "",
       "Kropki Non-Black Connection Impossible Notes: r1c1 can only be 2/8 removing 4 as "
       "possibilities in r2c1.",
       "r2c1=4"},
      {"DominoNonVConnectionImpossibleNotes", Corner("xv", KropkiEmpty), "r1c1=23", "",
       "Domino Non-V Connection Impossible Notes: r1c1 can only be 2/3 removing 2/3 as "
       "possibilities in r2c1.",
       "r2c1=23"},
      {"DominoNonXConnectionImpossibleNotes", Corner("xv", VEdge), "r1c1=46", "r2c1=6",
       "Domino Non-X Connection Impossible Notes: r1c1 can only be 4/6 removing 4 as possibilities "
       "in r2c1.",
       "r2c1=4"},
      {"DominoNonConnectionImpossibleNotes", Corner("kropki_xv", KropkiEmpty), "r1c1=37", "",
       "Domino Non-Connection Impossible Notes: r1c1 can only be 3/7 removing 3/6/7 as "
       "possibilities in r2c1.",
       "r2c1=367"},
  });
}

TEST(ConnectionSteps, AMissingMarkProvesNothingWhenSomethingElseExplainsIt) {
  const char* const kNonWhite = "KropkiNonWhiteConnectionImpossibleNotes";
  const char* const kNonV = "DominoNonVConnectionImpossibleNotes";
  // Rows for this id and the next confine a digit to r1c1 and r2c1 by taking it out of the rest of
  // column 1, instead of narrowing r1c1.
  const char* const kNoDot = "KropkiNonConnectionCandidateInColumn";
  const char* const kNoXV = "DominoXVNonConnectionCandidateInColumn";
  // Each row would give a step if the edge were plainly empty and the style drew all its marks.
  // The pair 1/2 is both consecutive and double, and 2/3 is both consecutive and a sum of 5, so
  // the mark that is present already accounts for the relation whose own mark is absent.
  ExpectSteps({
      // A pair that fits two marks carries only one.
      {kNonWhite, Corner("kropki", KropkiBlackDot), "r1c1=12", ""},
      {"KropkiNonBlackConnectionImpossibleNotes", Corner("kropki", KropkiWhiteDot), "r1c1=12", ""},
      {kNonWhite, Corner("kropki_xv", VEdge), "r1c1=23", ""},
      {kNonV, Corner("kropki_xv", KropkiWhiteDot), "r1c1=23", ""},
      {kNoDot, Corner("kropki_xv", VEdge), "", "r3456789c1=2"},
      // Another kind of mark takes the edge.
      {kNonWhite, Corner("kropki", ParityKropkiWhiteDiamond), "r1c1=45", ""},
      {kNonV, Corner("xv", SumDot), "r1c1=23", ""},
      {"DominoNonConnectionImpossibleNotes", Corner("kropki", RatioDot), "r1c1=45", ""},
      {kNoDot, Corner("kropki", DifferenceDot), "", "r3456789c1=4"},
      {kNoXV, Corner("xv", QuestionEdge), "", "r3456789c1=1"},
      // Not every mark is drawn.
      {kNonWhite, Corner("kropki", KropkiEmpty).Variant("partial_kropki"), "r1c1=45", ""},
      {kNonV, Corner("xv", KropkiEmpty).Variant("partial_xv"), "r1c1=23", ""},
      {"DominoNonConnectionImpossibleNotes", Corner("partial_kropki_xv", KropkiEmpty), "r1c1=37",
       ""},
      {kNoDot, Corner("kropki", KropkiEmpty).Variant("partial_kropki"), "", "r3456789c1=4"},
      {kNoXV, Corner("xv", KropkiEmpty).Variant("partial_xv"), "", "r3456789c1=1"},
  });
}

TEST(ConnectionSteps, ADigitConfinedToADomino) {
  // One cell of the pair holds the digit, so the other must be a partner of it, or must not be one
  // where the mark is missing. With a black dot, 4 leaves 2/4/8; without a dot, 4 forbids 2, 3, 5
  // and 8. The 5 in the XV row gives no step, since its partners would be 0 and a second 5. In the
  // last row the 4 fits r1c1 and r3c1, which do not touch.
  ExpectSteps({
      {"KropkiBlackConnectionCandidateInRow", Marked("partial_kropki", "r2c56", KropkiBlackDot), "",
       "r2c1234789=4",
       "Kropki black Dot Candidate Restriction: (row) 4 is restricted to r2c5 and r2c6 in row 2 "
       "which means those cells can only contain 2/4/8.",
       "r2c56=135679"},
      {"DominoVConnectionCandidateInBox", Marked("partial_xv", "r1c12", VEdge), "",
       "r1c3=1 r23c123=1",
       "Domino V-Dot Candidate Restriction: (box) 1 is restricted to r1c1 and r1c2 in box 1 which "
       "means those cells can only contain 1/4.",
       "r1c12=2356789"},
      {"KropkiNonConnectionCandidateInColumn", Corner("kropki", KropkiEmpty), "", "r3456789c1=4",
       "Kropki No Dot Candidate Restriction: (column) 4 is restricted to r1c1 and r2c1 in column 1 "
       "which means those cells cannot contain 2/3/5/8.",
       "r12c1=2358"},
      {"DominoXVNonConnectionCandidateInColumn", Corner("xv", KropkiEmpty), "", "r3456789c1=1",
       "XV No Dot Candidate Restriction: (column) 1 is restricted to r1c1 and r2c1 in column 1 "
       "which "
       "means those cells cannot contain 4/9.",
       "r12c1=49"},
      {"DominoXVNonConnectionCandidateInColumn", Corner("xv", KropkiEmpty), "", "r3456789c1=5"},
      {"KropkiNonConnectionCandidateInColumn", Corner("kropki", KropkiEmpty), "", "r2456789c1=4"},
  });
}

TEST(ConnectionSteps, APartnerFollowsItsDigitAcrossTheMarks) {
  const char* const kWhite = "KropkiWhiteCandidatesMatchingRestrictionInRow";
  // Each dot has one end in row 4 where the 1 may go: r4c2 leads down to r5c2, and r4c7 leads
  // sideways to r4c8.
  const auto dots = [](const char* style) {
    return Marked(style, "r45c2", KropkiWhiteDot).Edge("r4c78", KropkiWhiteDot);
  };
  // Whichever dot takes the 1, its far end must be 2, so a cell that sees both r5c2 and r4c8
  // cannot be 2. Those cells are r4c123 and r5c789, and the notes leave a 2 only in r5c8. No step
  // follows when 1 also fits r4c9, or when the digit is 5, whose partner may be 4 or 6.
  ExpectSteps({
      {kWhite, dots("partial_kropki"), "", "r4c1345689=1 r4c123=2 r5c79=2",
       "Domino WHITE-Dot Matching Restriction: (row) 1 is restricted to r4c2 and r4c7 in row 4 "
       "which "
       "means 2 has to be in r5c2 and r4c8 removing 2 as a candidate in r5c8.",
       "r5c8=2"},
      {kWhite, dots("partial_kropki"), "", "r4c134568=1"},
      {kWhite, dots("partial_kropki"), "", "r4c1345689=5"},
      {kWhite, dots("partial_kropki_partial_xv"), "", "r4c1345689=1"},
  });
}

}  // namespace
}  // namespace lanternfold::analyser
