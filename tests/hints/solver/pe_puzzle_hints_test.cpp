/*
 * Checks the hint engine from its public calls down to the shortening of a step list. Grids go
 * through GetHint, FindHint, Solve, the two analyses and GenerateHints, and the results must agree
 * on solved, stuck and contradictory puzzles. Other tests run PlacementSearch directly, shorten
 * its steps with Minimise and compare the outcome with what HintEnumerator delivers. The last ones
 * pin the difficulty of single techniques and the grade of whole puzzles.
 */
#include "hints/solver/pe_puzzle_hints.h"

#include <gmock/gmock.h>

#include "hints/solver/hint_enumerator.h"
#include "hints/solver/replay.h"
#include "hints/solver/technique_list.h"
#include "puzzle_kit/board_kit.h"
#include "puzzle_kit/random_puzzle.h"
#include "support/debug_log.h"

namespace lanternfold::hints {

using namespace solving;

namespace {

using namespace kit;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

PE_PuzzleGrid FullGridWithout(std::string_view openCells) {
  PE_PuzzleGrid grid = PuzzleBuilder();
  // The builder's cells already hold a full solution, so marking the cells as given fills the
  // board. Opening a cell afterwards clears just its given flag, and its digit stays in the grid
  // as the answer.
  grid.givens.fill(true);
  for (GridPosition cell : Positions(openCells)) grid.givens[cell] = false;
  return grid;
}

TEST(PuzzleHints, AFullGridNeedsNoHintAndGradesOne) {
  const PE_PuzzleGrid grid = FullGridWithout("");
  EXPECT_THAT(PE_PuzzleHints::GetHint(grid), IsEmpty());
  // The two analyses differ here in the second number alone: 0 from AnalyzePuzzle and 5 from
  // AnalyzePuzzleDetailed.
  EXPECT_EQ(PE_PuzzleHints::AnalyzePuzzle(grid).ToString(), ":1:0:81:0:True:False:False:");
  EXPECT_EQ(PE_PuzzleHints::AnalyzePuzzleDetailed(grid).ToString(), ":1:5:81:0:True:False:False:");
}

TEST(PuzzleHints, ApologisesWhenStuckAndOnABrokenPuzzle) {
  PE_PuzzleGrid sixBySix = FullGridWithout("r1c1");
  // A zero in the solution is enough for a contradiction, even though r9c9 is marked as given and
  // the open cell is r1c1.
  sixBySix.cells[Pos("r9c9")] = 0;
  // Both ways to fail are listed because they give the same apology and can be told apart by the
  // outcome alone.
  const std::pair<PE_PuzzleGrid, SolveOutcome> kCases[] = {
      {PuzzleBuilder().Known("r1c1=1"), SolveOutcome::Stuck},
      // The thermometer falls, so pruning takes the 1 from its tip.
      {PuzzleBuilder("thermometer").Line("thermo", "r1c2 r1c1"), SolveOutcome::Contradiction},
      // Pruning lets this one pass; the step that carries the bound does not.
      {PuzzleBuilder("nc_thermometer").Line("thermo", "r1c1 r1c2"), SolveOutcome::Contradiction},
      {sixBySix, SolveOutcome::Contradiction},
  };
  for (const auto& [grid, outcome] : kCases) {
    EXPECT_THAT(PE_PuzzleHints::GetHint(grid), ElementsAre(PE_PuzzleHints::kApology));
    EXPECT_EQ(PE_PuzzleHints::FindHint(grid).outcome, outcome);
    EXPECT_EQ(PE_PuzzleHints::Solve(grid).outcome, outcome);
    const PE_AnalysisData graded = PE_PuzzleHints::AnalyzePuzzleDetailed(grid);
    // A puzzle that cannot be finished is still graded, with the lowest difficulty, 1, and no
    // quality. Callers therefore have to look at completed before they trust the difficulty.
    EXPECT_EQ(std::tuple(graded.completed, graded.difficulty, graded.quality),
              std::tuple(false, 1, 0));
    EXPECT_FALSE(PE_PuzzleHints::GenerateHints(grid));
  }
}

TEST(PuzzleHints, NamesWrongEntries) {
  EXPECT_EQ(PE_PuzzleHints::GetHintErrorMessage(Positions("r4c7")), "R4c7 is entered incorrectly.");
  EXPECT_EQ(PE_PuzzleHints::GetHintErrorMessage(Positions("r1c2 r3c3 r5c9")),
            "R1c2, r3c3 and r5c9 are entered incorrectly.");
}

TEST(PuzzleHints, ExplainsAWholeSolution) {
  // The open cells are named in reverse, yet box 1 is explained before box 9. The technique is
  // listed once at the top although two steps use it.
  EXPECT_EQ(PE_PuzzleHints::GenerateHints(FullGridWithout("r9c9 r1c1")),
            "Hidden Single (box)\n\n"
            "1\nHidden Single (box): 1 can only go in r1c1 in box 1.\n\n"
            "2\nHidden Single (box): 8 can only go in r9c9 in box 9.\n\n");
}

TEST(PuzzleHints, AHintKeepsOnlyTheStepsThatItsDigitNeeds) {
  // Counts the seeds in which shortening really happened, so that the loop cannot pass by meeting
  // nothing but solved lists that were minimal from the start.
  int shortened = 0;
  for (int seed = 0; seed < 10; ++seed) {
    const PE_PuzzleGrid grid = RandomPuzzle("kropki", seed, 0);
    const TestBoard test(grid);
    const Solution solution(grid);
    PlacementSearch search(test.board, solution);
    // Seeds on which the search gets stuck have no complete step list to shorten.
    if (search.Run() != SolveOutcome::Solved) continue;

    // This is a copy, because Minimise edits the list in place and the full list is still needed
    // for the comparisons below.
    Steps steps = search.UsedTechniques();
    Minimise(search.Start(), steps, ScanFrom::Last);
    // Adds 1 when steps were dropped and more than one was left. A list that shrank to its last
    // step is not counted.
    shortened += steps.size() > 1 && steps.size() < search.UsedTechniques().size();
    EXPECT_TRUE(IsTechniqueListValid(search.Start(), steps));
    // Takes out one step at a time and expects the rest to fail, which shows that no single step
    // is spare.
    for (const Step& step : steps) {
      Steps fewer = steps;
      // Of a step that was taken twice, only the earlier can be dropped.
      fewer.erase(std::ranges::find(fewer, step));
      EXPECT_FALSE(IsTechniqueListValid(search.Start(), fewer)) << ToString(step);
    }

    HintEnumerator enumerator(grid);
    // The enumerator does one step's worth of work per Resume. With five used techniques, four
    // calls come back empty and the fifth delivers the hint.
    for (size_t pass = 1; pass < search.UsedTechniques().size(); ++pass) {
      ASSERT_FALSE(enumerator.Resume());
    }
    // The enumerator has to arrive at the same sentences as the list shortened by hand above, so
    // both must scan from the last step.
    EXPECT_EQ(enumerator.Resume().value().sentences, GetHintsFromTechniques(search.Start(), steps));
  }
  EXPECT_GT(shortened, 0);
}

// The pair in the row and the pair in the column each leave r1c1 only its 1.
class TwoWaysToOneDigit : public testing::Test {
 protected:
  // The unit number is fixed at 1, so a pair made here lies in row 1 or column 1, the two units
  // that meet in r1c1.
  static Step NakedPair(UnitKind kind, NumberList digits, std::string_view cells) {
    return {.key = StepKey::NakedSet,
            .unit = {kind, 1},
            .size = 2,
            .numbers = digits,
            .cells = Cells(cells)};
  }

  // r1c1 holds 1/2. The 2/3 pair in r1c4 and r1c5 takes its 2 away, and so does the 2/4 pair in
  // r4c1 and r5c1, so either pair alone makes the single possible.
  const TestBoard test_{PuzzleBuilder(), "r1c1=12 r1c45=23 r45c1=24"};
  const Step inRow_ = NakedPair(UnitKind::Row, {2, 3}, "r1c4 r1c5");
  const Step inColumn_ = NakedPair(UnitKind::Column, {2, 4}, "r4c1 r5c1");
  const Step single_{.key = StepKey::NakedSingle, .digit = 1, .cells = Cells("r1c1")};
};

TEST_F(TwoWaysToOneDigit, TheScanDirectionDecidesWhichSurvives) {
  Steps steps{inRow_, inColumn_, single_};
  // Scanning from the end meets the column pair before the row pair. It can go because the row
  // pair still clears the 2, and after that the row pair is indispensable.
  Minimise(test_.board, steps, ScanFrom::Last);
  EXPECT_EQ(steps, (Steps{inRow_, single_}));

  // The list is refilled because the first call shortened it.
  steps = {inRow_, inColumn_, single_};
  Minimise(test_.board, steps, ScanFrom::First);
  EXPECT_EQ(steps, (Steps{inColumn_, single_}));
}

TEST_F(TwoWaysToOneDigit, AStepThatDoesNotHoldIsLoggedAndPassedOver) {
  std::vector<std::string> log;
  // The sink is shared by the whole program and this one holds a reference to the local log, so
  // the former sink must be put back before the log goes out of scope.
  const DebugLogSink before =
      SetDebugLogSink([&](std::string_view line) { log.emplace_back(line); });
  // The first single comes too early, as r1c1 still holds 1/2, so it is logged and yields no
  // sentence. After the row pair the same step holds and is explained.
  const Hints hints = GetHintsFromTechniques(test_.board, Steps{single_, inRow_, single_});
  SetDebugLogSink(before);

  EXPECT_THAT(hints, ElementsAre(StartsWith("Naked Pair"), "Naked Single: r1c1 can only be 1."));
  EXPECT_THAT(log, Contains("shouldn't be here: nakedSingle:1:1:1"));
}

TEST(PuzzleHints, DifficultyDependsOnUnitAndSize) {
  // The expected values are whole numbers, halves or quarters, which a float stores exactly, so
  // comparing with EXPECT_EQ is sound.
  const std::pair<std::string_view, float> kCases[] = {
      {"HiddenSingleBox", 1},
      {"HiddenSingleColumn", 2},
      {"HiddenTripleRow", 5.25},
      {"NakedQuadColumn", 7.5},
      {"CandidateRestrictionTripleBox", 5.5},
      {"CandidateRestrictionSetRow", 8.5},
      {"NonConsecutiveCandidateRestrictionSetBox", 4},
      {"XWingRow", 5.5},
      {"SwordfishRow", 8},
      {"JellyfishColumn", 10},
      {"KillerOutiesQuadRowMultipleInnies", -1},
  };
  for (const auto& [name, difficulty] : kCases) {
    const auto technique = std::ranges::find(GetTechniques(), name, &Technique::name);
    // This has to stop the test, since the next line reads through the iterator and an unknown
    // name would leave it at the end of the list.
    ASSERT_NE(technique, GetTechniques().end()) << name;
    EXPECT_EQ(GetTechniqueDifficulty(technique->prototype), difficulty) << name;
  }
}

TEST(PuzzleHints, GradesByTheHardestStepWithHalvesRoundedToEven) {
  const PE_PuzzleGrid boxSinglesOnly = RandomPuzzle("knight_chess", 0, 26);
  // The blank line right after the first heading shows that no other technique is listed. The
  // grade of 1 below therefore belongs to box singles alone.
  ASSERT_THAT(*PE_PuzzleHints::GenerateHints(boxSinglesOnly),
              StartsWith("Hidden Single (box)\n\n"));
  EXPECT_EQ(PE_PuzzleHints::AnalyzePuzzleDetailed(boxSinglesOnly).difficulty, 1);

  const PE_PuzzleGrid nakedSingleAtMost = RandomPuzzle("knight_chess", 46, 26);
  ASSERT_THAT(*PE_PuzzleHints::GenerateHints(nakedSingleAtMost), HasSubstr("Naked Single"));
  EXPECT_EQ(PE_PuzzleHints::AnalyzePuzzleDetailed(nakedSingleAtMost).difficulty, 2);
}

}  // namespace
}  // namespace lanternfold::hints
