/*
 * Checks which candidates RemoveImpossibleNotes strikes from a board before any technique runs.
 * Each table row gives a grid, optional starting notes and the notes that should remain, and
 * ExpectPruning runs it on a board of its own. WithLine and Beside build the recurring layouts, so
 * that the rows differ just in style and mark. Many rows expect untouched notes, because striking
 * a candidate that a rule does not exclude would be as wrong as keeping an impossible one.
 */
#include "hints/solver/pruning.h"

#include <gtest/gtest.h>

#include "puzzle_kit/board_kit.h"

namespace lanternfold::hints {
namespace {

using namespace kit;
using enum EdgeType;

struct PruningCase {
  // Names the row in a failure message, as a table has no line of its own to point to.
  const char* what;
  PE_PuzzleGrid grid;
  // Lists just the cells worth checking; a row says nothing about the notes of the others.
  const char* expected;
  const char* notesBefore = "";
};

void ExpectPruning(std::initializer_list<PruningCase> cases) {
  for (const auto& [what, grid, expected, notesBefore] : cases) {
    TestBoard test(grid, notesBefore);
    RemoveImpossibleNotes(test.board);
    // The notes are written out in the same form as the expected text, for the same cells, so one
    // string comparison covers them together.
    EXPECT_EQ(test.NotesLike(expected), expected) << what;
  }
}

PuzzleBuilder WithLine(std::string_view style, std::string_view family) {
  return PuzzleBuilder(style).Line(family, "r1c1 r1c2 r1c3");
}

// A known digit at r5c5, and a mark towards r5c6, whose other edges say nothing.
PuzzleBuilder Beside(std::string_view style, int digit, EdgeType mark) {
  // In a style that marks every qualifying pair, a bare edge rules digits out too. The three
  // question edges keep the other neighbours of r5c6 out of the result, leaving r5c5 as its
  // source.
  return PuzzleBuilder(style)
      .Known("r5c5=" + std::to_string(digit))
      .Edge("r5c5 r5c6", mark)
      .Edge("r5c6 r4c6", QuestionEdge)
      .Edge("r5c6 r6c6", QuestionEdge)
      .Edge("r5c6 r5c7", QuestionEdge);
}

TEST(HintPruning, Lines) {
  PE_PuzzleGrid offBoard = PuzzleBuilder("thermometer");
  // Column 0 lies outside the grid, and the line must then be ignored, including its cell r1c1
  // that is on the board.
  offBoard.AddLine(Line({{1, 0}, {1, 1}}), "thermo");
  // Bounds come from the places left on a line. On a thermometer with 5 known in its third cell,
  // the first can be at most 3 and the fifth at least 7. The arrow works both ways: a shaft of at
  // least 2+1 leaves the bulb 3/4, and a bulb of at most 4 limits r1c2 to 3 and r1c3 to 2. Linked
  // renbans act as one run, so a 1 in four joined cells leaves 2/3/4.
  ExpectPruning({
      {"thermometer", WithLine("thermometer", "thermo"), "r1c1=1234567 r1c2=2345678 r1c3=3456789"},
      {"known cell on a thermometer",
       PuzzleBuilder("thermometer").Line("thermo", "r1c1 r1c2 r1c3 r1c4 r1c5").Known("r1c3=5"),
       "r1c1=123 r1c5=789"},
      {"slow style", WithLine("slow_thermometer", "thermo"), "r1c3=123456789"},
      {"slow variant", WithLine("thermometer", "thermo").Variant("slow_thermometer"),
       "r1c3=123456789"},
      {"off the board", offBoard, "r1c1=123456789"},
      {"arrow", WithLine("arrow", "arrow"), "r1c1=34 r1c2=23 r1c3=12", "r1c1=1234 r1c2=23456"},
      {"arrow lines without the style", WithLine("classic", "arrow"), "r1c1=123456789"},
      {"arrow without a shaft", PuzzleBuilder("arrow").Line("arrow", "r1c1"), "r1c1=123456789"},
      {"palindrome", WithLine("palindrome", "palindrome"), "r1c1=3 r1c3=3", "r1c1=123 r1c3=345"},
      {"almost a palindrome", WithLine("almost_palindrome", "palindrome"), "r1c1=12",
       "r1c1=12 r1c3=3"},
      {"known cell on a renban", WithLine("renban", "renban").Known("r1c1=5"), "r1c3=3467"},
      {"open cell on a renban", WithLine("renban", "renban"), "r1c3=12345", "r1c1=12"},
      {"renbans that join through a later line",
       PuzzleBuilder("renban")
           .Line("renban", "r1c1 r1c2")
           .Line("renban", "r1c3 r1c4")
           .Line("renban", "r1c2 r1c3")
           .Known("r1c1=1"),
       "r1c2=234 r1c4=234"},
  });
}

TEST(HintPruning, Cages) {
  const auto caged = [](std::string_view style) { return PuzzleBuilder(style).Cage("r1c1 r1c2"); };
  // Makes the cage display a chosen number instead of its own sum.
  const auto showing = [&](int number) {
    PE_PuzzleGrid grid = caged("killer");
    grid.cages.Edit()[0].overrideNumber = true;
    grid.cages.Edit()[0].num = number;
    return grid;
  };
  // The solution puts 1 and 2 in r1c1 and r1c2, so the sum is 3. With a known 7 in a third cell,
  // the total of 10 leaves the same 3. An override is used for pruning when it equals the true
  // sum, so 3 prunes and 12 does not.
  ExpectPruning({
      {"sum 3", caged("killer"), "r1c1=12"},
      {"known cell", PuzzleBuilder("killer").Cage("r1c1 r1c2 r1c7").Known("r1c7=7"), "r1c1=12"},
      {"hidden sum", PuzzleBuilder("killer").HiddenCage("r1c1 r1c2"), "r1c1=123456789"},
      {"its sum as an override", showing(3), "r1c1=12"},
      {"another number", showing(12), "r1c1=123456789"},
      {"zone", caged("killer").Variant("zone"), "r1c1=123456789"},
      {"serial killer", PuzzleBuilder("serial_killer").Cage("r3c4 r4c9").Known("r3c4=1"),
       "r4c9=123456789"},
  });
}

TEST(HintPruning, MarksAndNeighbors) {
  // Beside a known 5, r4c5 loses 4/5/6, while the diagonal neighbour r4c4 loses just the 5 that
  // its box excludes. Between open cells a mark strikes digits that have no partner: 5/7/9 for a
  // black dot, 5 for an X and 5 to 9 for a V.
  ExpectPruning({
      {"non-consecutive", PuzzleBuilder("non_consecutive").Known("r5c5=5"),
       "r4c5=123789 r4c4=12346789"},
      {"black", Beside("kropki", 4, KropkiBlackDot), "r5c6=28"},
      {"white", Beside("kropki", 4, KropkiWhiteDot), "r5c6=35"},
      {"X", Beside("xv", 4, XEdge), "r5c6=6"},
      {"V", Beside("xv", 4, VEdge), "r5c6=1"},
      {"marks between open cells",
       PuzzleBuilder("partial_kropki_partial_xv")
           .Edge("r1c1 r1c2", KropkiBlackDot)
           .Edge("r2c1 r2c2", XEdge)
           .Edge("r3c1 r3c2", VEdge),
       "r1c1=123468 r2c1=12346789 r3c1=1234"},
  });
}

TEST(HintPruning, MissingMarks) {
  // Without a dot, the cell beside a 4 loses 3/5 as neighbours and 2/8 as half and double, besides
  // the 4 itself. Partial rules make a bare edge meaningless, so just the 4 goes. Beside a 2 with
  // a V, 1 and 4 go but 3 stays, as 2+3 makes the V and the white dot it would also deserve is not
  // shown.
  ExpectPruning({
      {"no dot", Beside("kropki", 4, KropkiEmpty), "r5c6=1679"},
      {"no X or V", Beside("xv", 4, KropkiEmpty), "r5c6=235789"},
      {"partial style", Beside("partial_kropki", 4, KropkiEmpty), "r5c6=12356789"},
      {"partial variant", Beside("kropki", 4, KropkiEmpty).Variant("partial_kropki"),
       "r5c6=12356789"},
      {"partial inside a variant", Beside("xv", 4, KropkiEmpty).Variant("killer_partial_xv"),
       "r5c6=12356789"},
      {"a mark of another kind", Beside("kropki_xv", 4, RatioDot), "r5c6=12356789"},
      {"a V may hide a 2-3 pair", Beside("kropki", 2, VEdge), "r5c6=356789"},
      {"a white dot may hide a 2-3 pair", Beside("xv", 2, KropkiWhiteDot), "r5c6=1345679"},
  });
}

}  // namespace
}  // namespace lanternfold::hints
