/*
 * Tests how a solved grid becomes a puzzle: givens are hidden or revealed, and dots are placed and
 * taken off again, as long as the solver still gets through. The tests start from a filled grid,
 * run one step to its end and read the givens, the marks and the analysis data left in the grid.
 * The showGrid hook lets them follow the stages in between. Several repeat the step's own
 * decisions to check that it stopped neither too early nor too late.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "editor/generator/fill/grid_fill.h"
#include "editor/generator/levels.h"
#include "editor/generator/removal/dots.h"
#include "editor/generator/removal/givens.h"
#include "editor/generator/shuffle_list.h"
#include "editor/workspace/edge_pairs.h"
#include "hints/solver/pe_puzzle_hints.h"
#include "puzzle_kit/captured_log.h"

namespace lanternfold::generator {
namespace {

using kit::Pos;
using kit::PuzzleBuilder;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;
using enum PE_PuzzleGrid::CellType;

// Uses a new bench with the same seed each time, so one style gives the same grid on every call.
PE_PuzzleGrid Solved(std::string_view style = "classic") {
  Workbench bench = Bench();
  PE_PuzzleGrid grid = EmptyLevel(style);
  FillGrid(bench, grid).RunToEnd();
  return grid;
}

TEST(GivenRemoval, TakesMarkedCellsAloneAndOthersWithTheirUntriedImages) {
  Random random(1);
  PE_PuzzleGrid grid;
  grid.symmetry = "mirror_and_rotate";
  grid.cellTypes[Pos("r3c3")] = grid.cellTypes[Pos("r7c7")] = Empty;
  grid.cellTypes[Pos("r7c3")] = Given;
  const auto next = [&](std::vector<GridPosition> cells, Change change) {
    return GetPositionsToRemove(grid, cells, change, random);
  };
  // Marked cells go first and one at a time: an Empty cell when hiding, a Given cell when
  // revealing. The symmetry adds no images to them.
  EXPECT_THAT(next(kit::Positions("r1c1 r3c3 r7c3 r7c7"), Change::Hide), ElementsAre(Pos("r3c3")));
  EXPECT_THAT(next(kit::Positions("r1c1 r3c3 r7c3"), Change::Reveal), ElementsAre(Pos("r7c3")));
  // This symmetry gives a cell up to eight images. The second list lacks r9c1, as if it had been
  // tried before, so the three others go without it. The centre r5c5 is its own image.
  for (const char* orbit : {"r1c2 r2c1 r1c8 r2c9 r8c1 r9c2 r8c9 r9c8", "r1c1 r9c9 r1c9", "r5c5"}) {
    EXPECT_THAT(next(kit::Positions(orbit), Change::Hide),
                UnorderedElementsAreArray(kit::Positions(orbit)));
  }
}

TEST(GivenRemoval, LeavesASymmetricPuzzleThatCanSpareNoPair) {
  PE_PuzzleGrid grid = Solved();
  grid.symmetry = "rotate_180";
  Workbench bench = Bench();
  std::vector<CellArray<int>> shown;
  bench.showGrid = [&](const auto& stage) { shown.push_back(stage.cells); };
  RemoveGivensFromBoardHints(bench, grid).RunToEnd();

  // Under a half turn the 81 cells form 40 pairs and the centre, so there are 41 tries, and each
  // is shown once.
  ASSERT_EQ(shown.size(), 41u);
  EXPECT_EQ(shown.back(), grid.GetGridEmptiesRemoved().cells);
  EXPECT_TRUE(grid.analysisData->completed);
  EXPECT_EQ(grid.analysisData->numGivens, grid.GetNumGivens());
  EXPECT_EQ(grid.analysisData->quality, 5);
  for (CellIndex cell = 0, image = kCellCount - 1; cell <= image; ++cell, --image) {
    EXPECT_EQ(grid.givens[cell], grid.givens[image]);
    PE_PuzzleGrid thinner = grid;
    thinner.givens[cell] = thinner.givens[image] = false;
    // Hiding a pair that is still given must leave the solver stuck, or the removal stopped too
    // early. For a pair already hidden, `thinner` equals the grid and must still be solved.
    EXPECT_EQ(PE_PuzzleHints::AnalyzePuzzle(thinner).completed, !grid.givens[cell]);
  }
}

TEST(GivenRemoval, HonoursThePatternUnderEitherJudge) {
  // The first `given` cells are marked Given, and the last `empty` ones Empty.
  struct Case {
    int given, empty;
    bool givenMatchesOnly, completed, givenMatch, emptyMatch;
  };
  // With 72 cells given only the last row is open, and the marked cells are enough. Nine marked
  // givens are not, so the second and third cases need more, and givenMatch is false. Rows 8 and 9
  // cannot both be empty, because they could change places and make a second solution. In the last
  // case no others may be added, so the puzzle stays unsolved.
  const Case cases[] = {
      {72, 0, true, true, true, true},
      {9, 9, false, true, false, true},
      {9, 18, false, true, false, false},
      {9, 0, true, false, false, false},
  };
  for (auto remove : {RemoveGivensFromBoardHints, RemoveGivensFromBoard}) {
    for (const Case& test : cases) {
      SCOPED_TRACE(::testing::Message() << test.given << " given, " << test.empty << " empty");
      PE_PuzzleGrid grid = Solved();
      std::fill_n(grid.cellTypes.begin(), test.given, Given);
      std::fill_n(grid.cellTypes.end() - test.empty, test.empty, Empty);
      Workbench bench = Bench();
      bench.settings.givenMatchesOnly = test.givenMatchesOnly;
      remove(bench, grid).RunToEnd();
      // Holds in every case: a cell marked Given keeps its digit, whatever the outcome.
      EXPECT_EQ(std::count(grid.givens.begin(), grid.givens.begin() + test.given, false), 0);
      EXPECT_EQ(grid.analysisData->completed, test.completed);
      EXPECT_EQ(grid.analysisData->givenMatch, test.givenMatch);
      EXPECT_EQ(grid.analysisData->emptyMatch, test.emptyMatch);
    }
  }
}

// The builder's grid has no givens, so the solver gets nowhere. The -1 keeps that apart from a
// real grade of 0.
TEST(GivenRemoval, AStuckGradingIsNotTheEasiestGrade) {
  PE_PuzzleGrid grid = PuzzleBuilder();
  GradeWithHints(grid);
  EXPECT_EQ(grid.analysisData->difficulty, -1);
  EXPECT_EQ(grid.analysisData->quality, -1);
}

TEST(GivenAddition, StopsWhenSolvedOrOutOfCells) {
  Workbench bench = Bench();
  PE_PuzzleGrid grid = PuzzleBuilder();
  grid.cellTypes[0] = Empty;
  grid.cellTypes[1] = Given;
  AddGivensToBoard(bench, grid).RunToEnd();
  EXPECT_TRUE(bench.analyzer.AnalyzePuzzle(grid).completed);
  // Stopping well short of 81 shows that the digits were added only until the puzzle could be
  // solved. The cell marked Empty is not used on the way.
  EXPECT_LT(grid.GetNumGivens(), 70);
  EXPECT_TRUE(!grid.givens[0] && grid.givens[1]);

  grid = PuzzleBuilder();
  // No cell may be revealed now, so the run has to end with the puzzle unsolved instead of looking
  // for a cell for ever.
  grid.cellTypes.fill(Empty);
  AddGivensToBoard(bench, grid).RunToEnd();
  EXPECT_EQ(grid.GetNumGivens(), 0);
}

TEST(Dots, MarkEachPairThatFitsAndTossForTwoMarks) {
  using enum EdgeType;
  const auto marksOn = [](const char* style, const char* digits) {
    Random random(1);
    std::set<EdgeType> marks;
    // The generator runs on through the 20 rounds, so where two marks fit the set gets both. 2 and
    // 1 are consecutive and also a double, 2 and 3 are consecutive and also sum to 5, but 8 and 4
    // are only a double. A pair without a mark is counted as KropkiEmpty.
    for (int i = 0; i < 20; ++i) {
      PE_PuzzleGrid grid = PuzzleBuilder(style).Digits(digits);
      PlaceDominoDots(grid, random);
      marks.insert(grid.overrideEdgeTypes.Find({1, 1}, {2, 1}).value_or(KropkiEmpty));
    }
    return marks;
  };
  const char* both = "partial_kropki_partial_xv";
  EXPECT_THAT(marksOn(both, "r1c1=2 r2c1=1"), ElementsAre(KropkiWhiteDot, KropkiBlackDot));
  EXPECT_THAT(marksOn(both, "r1c1=2 r2c1=3"), ElementsAre(KropkiWhiteDot, VEdge));
  EXPECT_THAT(marksOn(both, "r1c1=8 r2c1=4"), ElementsAre(KropkiBlackDot));
  EXPECT_THAT(marksOn(both, "r1c1=4 r2c1=6"), ElementsAre(XEdge));
  EXPECT_THAT(marksOn(both, "r1c1=4 r2c1=9"), ElementsAre(KropkiEmpty));
  EXPECT_THAT(marksOn("partial_xv", "r1c1=2 r2c1=3"), ElementsAre(VEdge));
  EXPECT_THAT(marksOn("partial_kropki", "r1c1=4 r2c1=6"), ElementsAre(KropkiEmpty));
}

TEST(Dots, GoBesideGivensFirstAndFourInTenStayUntried) {
  using Pair = std::pair<GridPosition, GridPosition>;
  const auto pairsOf = [](const PE_PuzzleGrid& grid) {
    std::vector<Pair> pairs;
    for (const EdgePair& pair : GetEdgeDotPairs(grid)) pairs.emplace_back(pair.first, pair.second);
    return pairs;
  };
  Workbench bench = Bench();
  PE_PuzzleGrid grid = Filled(PuzzleBuilder("partial_kropki"));
  PlaceDominoDots(grid, bench.random);
  // Only the pair of these two cells now touches no given. It goes last, and each other pair logs
  // one move to the front, which explains the count of placed.size() - 1 below.
  grid.givens[Pos("r1c1")] = grid.givens[Pos("r1c2")] = false;
  const auto touchesAGiven = [&](const Pair& pair) {
    return grid.givens[pair.first] || grid.givens[pair.second];
  };

  // The order to be kept: the shuffle's, but with the pairs beside a given first, each one met
  // going in front of those before it.
  const std::vector<Pair> placed = pairsOf(grid);
  std::vector<Pair> shuffled = placed;
  // A copy, taken after the dots are placed and before any is removed. It repeats the draws that
  // the removal will make, first for the shuffle and then for each pair.
  Random shuffle = bench.random;
  ShuffleList(shuffled, shuffle);
  std::vector<Pair> order;
  for (const Pair& pair : shuffled) {
    // Each insertion goes to the very front, so these pairs end up in the reverse of their
    // shuffled order.
    if (touchesAGiven(pair)) order.insert(order.begin(), pair);
  }
  for (const Pair& pair : shuffled) {
    if (!touchesAGiven(pair)) order.push_back(pair);
  }

  // With all but two cells given, every dot that is tried comes off, and is shown without it.
  std::vector<Pair> removed, shown = placed;
  bench.showGrid = [&](const PE_PuzzleGrid& stage) {
    const std::vector<Pair> now = pairsOf(stage);
    // What the last stage had and this one lacks was taken off in between, so `removed` keeps the
    // order of removal.
    for (const Pair& pair : shown) {
      if (std::ranges::find(now, pair) == now.end()) removed.push_back(pair);
    }
    shown = now;
  };
  const CapturedLog log;
  RemoveDominoDotsFromBoard(bench, grid, DotOrder::BesideGivensFirst).RunToEnd();

  // Each pair draws from 0 to 99 in turn, and below 40 stays untried.
  std::vector<Pair> tried;
  for (const Pair& pair : order) {
    // Each pair uses up one draw even if it is then skipped, so the draws have to be made in the
    // order of removal to stay in step.
    if (shuffle.Range(0, 100) >= 40) tried.push_back(pair);
  }
  EXPECT_EQ(removed, tried);
  EXPECT_EQ(pairsOf(grid).size(), placed.size() - tried.size());
  EXPECT_EQ(log.lines.size(), placed.size() - 1);
  EXPECT_THAT(log.lines, ::testing::Contains("Moving to front (1, 2) (1, 3)"));
  EXPECT_EQ(grid.analysisData->stepsTaken, 2) << "the record is the analyser's";
}

}  // namespace
}  // namespace lanternfold::generator
