/*
 * Tests the steps that put digits into a grid, from pruning notes and judging drawn rules to the
 * search itself, the stored grids, the shuffle and the count of solutions. Most tests build a
 * small level, run one step and compare the grid it leaves behind. The longer steps are driven by
 * RunToEnd and hand back their results through the grid or data passed to them. Their randomness
 * and time limits come from a Workbench, so a test changes one setting there to force one outcome.
 */
#include <gmock/gmock.h>

#include "editor/generator/fill/board_shuffle.h"
#include "editor/generator/fill/capped_counter.h"
#include "editor/generator/fill/drawn_rules.h"
#include "editor/generator/fill/grid_fill.h"
#include "editor/generator/fill/line_sums.h"
#include "editor/generator/fill/pruning.h"
#include "editor/generator/levels.h"
#include "editor/workspace/puzzle_writers.h"
#include "puzzle_kit/board_kit.h"
#include "puzzle_kit/captured_log.h"
#include "support/files.h"
#include "testing/headless_platform.h"

namespace lanternfold::generator {
namespace {

using kit::PuzzleBuilder;
using ::testing::ElementsAre;

TEST(FillPruning, FollowsTheRulesThatBindDigitsAndNoOthers) {
  // The first case shows two rules at once: r5c6 is beside the 5 and loses 4, 5 and 6, while r4c4
  // is only a king's move away and loses just the 5. In the arrow, 2 + 3 leaves the circle only 5.
  // In the renban, four consecutive digits that include 2 lie within 1 to 5, so r6c6 keeps 1, 3, 4
  // and 5. In the last case only the cage's ban on repeats counts, and the missing dots and
  // letters remove nothing.
  const std::pair<PE_PuzzleGrid, const char*> cases[] = {
      {PuzzleBuilder("nc_king").Known("r5c5=5"), "r5c6=123789 r4c4=12346789"},
      {PuzzleBuilder("thermometer").Line("thermo", "r1c1 r1c2 r1c3").Known("r1c2=4"),
       "r1c1=123 r1c3=56789"},
      {PuzzleBuilder("arrow").Line("arrow", "r1c1 r1c2 r1c3").Known("r1c2=2 r1c3=3"), "r1c1=5"},
      {PuzzleBuilder("palindrome").Line("palindrome", "r3c3 r4c4 r5c5").Known("r3c3=7"),
       "r4c4=123456789 r5c5=7"},
      {PuzzleBuilder("renban").Line("renban", "r3c3 r4c4 r5c5 r6c6").Known("r3c3=2"), "r6c6=1345"},
      // The first line's group meets the third line too late to take in the second, so it is the
      // smaller group, and the tighter.
      {PuzzleBuilder("renban")
           .Line("renban", "r1c1 r1c2")
           .Line("renban", "r2c2 r3c2")
           .Line("renban", "r1c2 r2c2")
           .Known("r1c1=1"),
       "r1c2=23 r2c2=23 r3c2=234"},
      {PuzzleBuilder("queen_chess").Known("r1c1=9"), "r5c5=12345678"},
      {PuzzleBuilder("kropki_killer_xv").Cage("r1c1 r1c2").Known("r1c1=2"), "r1c2=13456789"},
  };
  for (const auto& [built, notes] : cases) {
    kit::TestBoard test(Level(built));
    RemoveImpossibleNotes(test.board);
    // The same text names the cells to read and the digits expected there, so a note removed in
    // excess fails just as one left behind does.
    EXPECT_EQ(test.NotesLike(notes), notes) << built.style;
  }
}

// The last argument takes notes away. Without its nine notes r9c9 has no digit left. Without 7 in
// r456c789 each of those cells still has notes, but their box has no place for a 7.
TEST(FillPruning, SeesACellOrAUnitRunOut) {
  const PE_PuzzleGrid level = Level(PuzzleBuilder().Known("r1c1=4"));
  EXPECT_TRUE(IsNotesValid(kit::TestBoard(level).board));
  EXPECT_FALSE(IsNotesValid(kit::TestBoard(level, "", "r9c9=123456789").board));
  EXPECT_FALSE(IsNotesValid(kit::TestBoard(level, "", "r456c789=7").board));
}

TEST(DrawnRules, JudgeEveryFamilyWhateverTheStyle) {
  // The line runs along the top row, from r1c2; "0" is an empty cell.
  struct Case {
    const char* family;
    std::vector<std::string> kept;
    std::vector<std::string> broken;
  };
  // A gap is judged by what could still fill it. On a thermometer "103" has room for 2, "102" has
  // none, and "90" has nothing above 9. For german_whispers "109" fails because no digit is at
  // least 5 away from both 1 and 9. The region sum line crosses boxes after r1c3 and r1c6:
  // "451269" gives 4+5, 1+2+6 and 9, while "12000" asks three different digits to make 3.
  const Case cases[] = {
      {"thermo", {"258", "103"}, {"285", "102", "90"}},
      {"arrow", {"725", "900", "4"}, {"726", "100"}},
      {"pill_arrow", {"1257"}, {"1258"}},
      {"renban/pink", {"4635", "103"}, {"4625", "104"}},
      {"palindrome", {"7"}, {"12", "1002"}},
      {"german_whispers", {"1728", "102"}, {"1748", "50", "109"}},
      {"modular_line", {"12345", "1004"}, {"124", "1235", "1005"}},
      {"between", {"2548", "8452"}, {"2918", "304"}},
      {"region_sum_line", {"451269", "12"}, {"451263", "12000"}},
  };
  const auto keeps = [](const char* family, const std::string& digits) {
    PE_PuzzleGrid grid;
    Line line;
    for (char digit : digits) {
      // The length is read before the cell is added, so the first digit lands in column 2 and the
      // next in column 3. The line's newest end is then the cell that gets the digit.
      line.AddPosition({1, line.GetLength() + 2});
      grid.cells[line.GetEndingPosition()] = digit - '0';
    }
    grid.AddLine(line, family);
    return KeepsItsRules(grid);
  };
  for (const auto& [family, kept, broken] : cases) {
    for (const auto& digits : kept) EXPECT_TRUE(keeps(family, digits)) << family << ' ' << digits;
    for (const auto& digits : broken)
      EXPECT_FALSE(keeps(family, digits)) << family << ' ' << digits;
  }
}

TEST(DrawnRules, JudgeEqualSumsSlowThermometersAndExplicitDots) {
  using enum EdgeType;
  // Two lines over the builder's own solution, which must have equal sums: r1c1 + r1c4 equals r1c2
  // + r1c3, but not r1c2 + r1c5.
  const auto equalTo = [](const char* cells) {
    return PuzzleBuilder().Line("equal_sum_line", "r1c1 r1c4").Line("equal_sum_line", cells);
  };
  // The pairs differ in one thing each. r2c1 and r1c4 hold the same digit, which a slow
  // thermometer accepts and a plain one does not. r1c3 and r1c4 are consecutive, so a mark that
  // says "no dot" is wrong where every dot is shown, but says nothing in a partial style.
  const std::pair<PE_PuzzleGrid, bool> cases[] = {
      {equalTo("r1c2 r1c3"), true},
      {equalTo("r1c2 r1c5"), false},
      {PuzzleBuilder("slow_thermo").Line("thermo", "r2c1 r1c4"), true},
      {PuzzleBuilder("thermo").Line("thermo", "r2c1 r1c4"), false},
      {PuzzleBuilder().Edge("r1c3 r1c4", KropkiWhiteDot), true},
      {PuzzleBuilder().Edge("r1c3 r1c4", KropkiBlackDot), false},
      {PuzzleBuilder("partial_kropki").Edge("r1c3 r1c4", KropkiEmpty), true},
      {PuzzleBuilder("kropki").Edge("r1c3 r1c4", KropkiEmpty), false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(KeepsItsRules(cases[i].first), cases[i].second) << i;
  }
}

TEST(GridFill, KeepsTheAuthorsDigitsAndShowsItsProgress) {
  PE_PuzzleGrid grid = Level(PuzzleBuilder("queen_chess").Known("r1c1=9 r5c5=3"));
  Workbench bench = Bench();
  bench.settings.iterationsPerSecond = 1'000'000'000;
  std::vector<long> emptyCellsShown;
  bench.showGrid = [&](const auto& shown) {
    emptyCellsShown.push_back(std::ranges::count(shown.cells, 0));
  };
  FillGrid(bench, grid).RunToEnd();
  EXPECT_TRUE(grid.IsCompleteGrid());
  EXPECT_EQ(grid.cells[kit::Pos("r1c1")], 9);
  EXPECT_EQ(grid.cells[kit::Pos("r5c5")], 3);
  ASSERT_GT(emptyCellsShown.size(), 2u);
  // The first grid shown holds the given 9, the eight other nines and the given 3. That is 10
  // digits, so 81 - 10 = 71 cells are empty.
  EXPECT_EQ(emptyCellsShown.front(), kCellCount - 10) << "the nines come first";
}

TEST(GridFill, LeavesTheGridAloneWhenItGivesUp) {
  // Both arguments are copies, so each case starts afresh. None of these levels has a known digit,
  // so a grid left alone is one of zeros only.
  const auto staysEmpty = [](Workbench bench, PE_PuzzleGrid grid) {
    FillGrid(bench, grid).RunToEnd();
    return grid.cells == CellArray<int>();
  };
  Workbench outOfTime = Bench();
  outOfTime.settings.numSecondsPopulate = 0;
  EXPECT_TRUE(staysEmpty(outOfTime, EmptyLevel("queen_chess")));
  Workbench outOfTrials = Bench();
  outOfTrials.mostTrials = 5;
  EXPECT_TRUE(staysEmpty(outOfTrials, {}));

  PE_PuzzleGrid evenAndOdd;
  // No digit is both even and odd, so r9c9 has nothing to hold from the start.
  evenAndOdd.evenCells = evenAndOdd.oddCells = kit::Positions("r9c9");
  EXPECT_TRUE(staysEmpty(Bench(), evenAndOdd));
  // Only a search shows that r1c1 cannot be both below and above r1c2.
  EXPECT_TRUE(staysEmpty(
      Bench(), Level(PuzzleBuilder().Line("thermo", "r1c1 r1c2").Line("thermo", "r1c2 r1c1"))));
}

TEST(GridFill, TakesAStoredGridOnlyWhenItIsWholeAndFits) {
  const HeadlessPlatform platform;
  Workbench bench = Bench();
  bench.settings.premadeGrids = true;
  bench.workspace = Workspace(platform.Home());
  // Writes to the same file each time, so a later grid replaces the earlier one.
  const auto store = [&](const PE_PuzzleGrid& grid) {
    CreateFolders(platform.Home() + "/ValidGrids/classic");
    WriteFileAtomically(platform.Home() + "/ValidGrids/classic/a.txt", PartialPuzzleText(grid, ""));
  };
  const PE_PuzzleGrid solved = PuzzleBuilder();
  // A refused stored grid is no failure of the fill: the level must still come out full and within
  // its rules. Only the comparison with the stored digits tells where they came from.
  const auto takesIt = [&](PE_PuzzleGrid level) {
    FillGrid(bench, level).RunToEnd();
    EXPECT_TRUE(IsBoardFull(level) && KeepsItsRules(level));
    return level.cells == solved.cells;
  };
  EXPECT_FALSE(takesIt({}));
  store(solved);
  EXPECT_TRUE(takesIt(Level(PuzzleBuilder().Line("thermo", "r1c1 r1c2"))));
  EXPECT_FALSE(takesIt(Level(PuzzleBuilder().Known("r1c1=1"))));

  // Starts to listen only here, so the one line expected below belongs to the thermometer that the
  // stored digits break.
  const CapturedLog log;
  EXPECT_FALSE(takesIt(Level(PuzzleBuilder().Line("thermo", "r1c2 r1c1"))));
  EXPECT_THAT(log.lines, ElementsAre("NOT VALID GRID" + std::string(85, '!')));
  // The file now holds a grid with a single digit. It must be refused, and the level passed in
  // must keep its zeros.
  store(Level(PuzzleBuilder().Known("r1c1=1")));
  PE_PuzzleGrid level;
  EXPECT_FALSE(PopulateFromValidBoards(bench, level));
  EXPECT_EQ(level.cells, CellArray<int>());
}

TEST(BoardShuffle, SwapsItsWayToANonConsecutiveGrid) {
  Workbench bench = Bench();
  PE_PuzzleGrid grid = EmptyLevel("miracle");
  FillGrid(bench, grid).RunToEnd();
  grid.style = "non_consecutive";
  // Rows 1 and 2 share a band and columns 5 and 6 share a stack, so the swaps keep rows, columns
  // and boxes valid. Only the ban on consecutive neighbours can break, and that is what the
  // shuffle has to mend.
  SwapUnitInGrid(grid, 1, 2, solving::UnitKind::Row);
  SwapUnitInGrid(grid, 5, 6, solving::UnitKind::Column);
  ASSERT_FALSE(grid.IsCompleteGrid());
  ShuffleBoard(bench, grid).RunToEnd();
  EXPECT_TRUE(grid.IsCompleteGrid());

  const CapturedLog log;
  PE_PuzzleGrid empty;
  ShuffleBoard(bench, empty).RunToEnd();
  EXPECT_THAT(log.lines, ElementsAre("uhoh"));
}

TEST(CappedCounter, CountsToTwoOrGivesUp) {
  const auto count = [](const char* emptied, int cap = 600) {
    PE_PuzzleGrid grid = Filled(PuzzleBuilder());
    // Only the positions are used. The "=1" is there because the notation needs a digit.
    for (const auto& cell : kit::Notes(emptied)) grid.cells[cell.position] = 0;
    Workbench bench = Bench();
    bench.settings.numSolutionsCap = cap;
    NumSolutionsData data;
    GetNumSolutions(bench, grid, data).RunToEnd();
    return std::pair(data.solutions, data.gaveUp);
  };
  EXPECT_EQ(count("r1c123456789=1"), std::pair(1, false));
  // With rows 1 and 2 open, columns 1, 4 and 7 can swap their two digits together, and so can 2,
  // 5, 8 and 3, 6, 9. That makes 2 x 2 x 2 = 8 grids, yet the count stops at 2, which is enough to
  // deny a single solution. A cap of 5 runs out before the first is found.
  EXPECT_EQ(count("r12c123456789=1"), std::pair(2, false));
  EXPECT_EQ(count("r12c123456789=1", 5), std::pair(0, true));
}

TEST(LineSums, KnowWhichCellsSeeEachOtherUntilFourDigitsArePlaced) {
  const kit::TestBoard test(PuzzleBuilder().Known("r9c6=5 r9c7=6 r9c8=7 r9c9=8"),
                            "r1c12=12 r5c5=12");
  const auto sums = [&](const char* cells) {
    return GetPossibleSumsOnLine(test.board, kit::Cells(cells));
  };
  // r1c1 and r1c2 share a row, so 1 and 2 can only make 3. r1c1 and r5c5 do not see each other and
  // may be equal, so with the 8 in r9c9 they make 10 to 12. In the third line the four placed
  // digits make 26, and the first two cells now count as free to repeat: 26 + 2, 3 or 4.
  EXPECT_THAT(sums("r1c1 r1c2"), ElementsAre(3));
  EXPECT_THAT(sums("r1c1 r5c5 r9c9"), ElementsAre(10, 11, 12));
  EXPECT_THAT(sums("r1c1 r1c2 r9c6 r9c7 r9c8 r9c9"), ElementsAre(28, 29, 30));
  EXPECT_THAT(GetOverlappingSums({{2, 3, 4}, {3, 4, 5}, {1, 3, 4}}), ElementsAre(3, 4));
}

}  // namespace
}  // namespace lanternfold::generator
