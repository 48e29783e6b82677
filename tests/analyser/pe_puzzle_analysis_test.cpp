/*
 * Runs whole analyses, from a grid with a solution and known cells to a grade or a reason for
 * having none. Most tests open a few cells of a complete grid, so the steps are known beforehand.
 * Three outcomes are kept apart: solved, stuck, and contradicted by the solution, and only the
 * first earns a grade. The last test plays random puzzles in every modelled style to check the
 * techniques against the solution.
 */
#include "analyser/pe_puzzle_analysis.h"

#include <gmock/gmock.h>

#include <set>

#include "analyser/position.h"
#include "analyser/solve.h"
#include "analyser/technique_families.h"
#include "model/puzzle/format_error.h"
#include "model/puzzle/puzzle_grid.h"
#include "puzzle_kit/captured_log.h"
#include "puzzle_kit/random_puzzle.h"
#include "support/random.h"

namespace lanternfold::analyser {

using namespace solving;

namespace {

using Puzzle = kit::PuzzleBuilder;
using testing::ElementsAre;
using testing::Pair;

// Every cell is known but for `openCells`.
PE_PuzzleGrid AllKnownBut(const char* openCells, PE_PuzzleGrid grid = Puzzle()) {
  // Only the flags change; the cells keep the full solution, against which placements are checked.
  grid.givens.fill(true);
  for (GridPosition cell : kit::Positions(openCells)) grid.givens[cell] = false;
  return grid;
}

// An ungraded result uses -1 and an empty string, so it differs from a full grid, which is graded
// 0. The step count is still reported.
void ExpectUngraded(const PE_AnalysisData& data, int steps) {
  EXPECT_FALSE(data.completed);
  EXPECT_EQ(data.difficulty, -1);
  EXPECT_EQ(data.quality, -1);
  EXPECT_EQ(data.techniquesUsed, "");
  EXPECT_EQ(data.stepsTaken, steps);
}

TEST(Analysis, GradesASolveAndLogsItsStepsOnRequest) {
  const PE_PuzzleGrid grid = AllKnownBut("r1c1 r9c9");
  CapturedLog log;

  // The 79 and the 2 are the known cells and the steps; the text ends with the techniques string.
  EXPECT_EQ(PE_PuzzleAnalysis().AnalyzePuzzle(grid).ToString(),
            ":1:1.5:79:2:True:False:False:hs,2");
  // The run so far did not ask for logging, so the lines checked after the second run come from
  // that run alone.
  EXPECT_THAT(log.lines, ElementsAre());

  PE_PuzzleAnalysis().AnalyzePuzzle(grid, true);
  EXPECT_THAT(log.lines, ElementsAre("Single Position (Box): 1 can only go in r1c1 in box 1.",
                                     "Single Position (Box): 8 can only go in r9c9 in box 9."));
}

TEST(Analysis, AFullGridIsCompleteWithoutAStep) {
  for (const char* style : {"classic", "queen_chess"}) {
    const PE_PuzzleGrid grid = kit::RandomPuzzle(style, 1, kCellCount);
    EXPECT_TRUE(PE_PuzzleAnalysis::IsPuzzleSolved(grid));
    EXPECT_EQ(PE_PuzzleAnalysis().AnalyzePuzzle(grid).ToString(), ":0:0:81:0:True:False:False:");
  }
}

TEST(Analysis, QueenPuzzlesPlaceTheirNinesFirstAndAreGradedOnThem) {
  PE_PuzzleGrid grid = kit::RandomPuzzle("queen_chess", 1, kCellCount);
  for (CellIndex cell : GetBoxPositions(1) | GetBoxPositions(9)) {
    // Opens just the nines of boxes 1 and 9. Each is the last empty cell of its box, so the solve
    // takes two steps, both about nines.
    grid.givens[cell] = grid.cells[cell] != 9;
  }
  // Two uses of one row, on consecutive steps.
  EXPECT_FLOAT_EQ(PE_PuzzleAnalysis().AnalyzePuzzle(grid).quality, 1.5f * (0.99f + 1) / 3);
}

TEST(Analysis, AStuckSolveKeepsOnlyItsStepCount) {
  // The digits of the first three cells can rotate through the three rows of their band.
  const auto [data, outcome] = PE_PuzzleAnalysis().AnalyzeWithOutcome(AllKnownBut("r123c147 r9c9"));
  // Only r9c9 can be placed before the solve stalls, which gives the count of 1. Being stuck is
  // not a contradiction, as no digit was wrong.
  EXPECT_EQ(outcome, SolveOutcome::Stuck);
  ExpectUngraded(data, 1);
}

TEST(Analysis, RejectedTechniquesAreNeverUsed) {
  const PE_PuzzleGrid grid = AllKnownBut("r1c1 r9c9");
  // Without hs, another single finds the same two cells; without both, nothing left in the
  // catalogue can finish the grid.
  EXPECT_EQ(PE_PuzzleAnalysis({"hs"}).AnalyzePuzzle(grid).techniquesUsed, "ns,2");
  const std::vector<std::string> bothSingles = {"hs", "ns"};
  EXPECT_FALSE(PE_PuzzleAnalysis(bothSingles).AnalyzePuzzle(grid).completed);
}

TEST(Analysis, PuzzlesOffTheStandardBoardAreNotAttempted) {
  // Works on a new grid for each case, so the edits do not add up.
  const auto edited = [](auto edit) {
    PE_PuzzleGrid grid = AllKnownBut("r1c1");
    edit(grid);
    return grid;
  };
  // Appends all 81 cells as known lines to the text, so the cage or arrow at its start is the only
  // thing that differs between the converted puzzles.
  const auto convertedWith = [](std::string text) {
    for (GridPosition cell : kAllPositions) {
      text += Sentence("\ncell:", cell.row, ":", cell.column, ":", Puzzle().Build().cells[cell],
                       ":true");
    }
    return PE_PuzzleGrid::ConvertPuzzleGrid(*PuzzleGrid::ParsePuzzleGrid(text));
  };
  // A cage inside the board must work, or the two converted cases below could fail because of
  // their text and not their position.
  ASSERT_TRUE(PE_PuzzleAnalysis().AnalyzePuzzle(convertedWith("cage:1,8:1,9")).completed);

  // The swap keeps row 9 and its box whole and breaks only columns 8 and 9. Cell indexes run from
  // 0 to 80, while positions count from 1, so row 0 and column 10 are both off the board.
  for (const PE_PuzzleGrid& grid : {
           edited([](PE_PuzzleGrid& grid) { grid.cells[80] = 0; }),
           edited([](PE_PuzzleGrid& grid) { grid.cells[80] = 12; }),
           edited([](PE_PuzzleGrid& grid) { std::swap(grid.cells[79], grid.cells[80]); }),
           edited([](PE_PuzzleGrid& grid) { grid.style = "irregular"; }),
           edited([](PE_PuzzleGrid& grid) {
             grid.cages.push_back(Cage({{1, 9}, {1, 10}}));
           }),
           edited([](PE_PuzzleGrid& grid) {
             grid.AddLine(Line({{0, 1}, {1, 1}}), "thermo");
           }),
           convertedWith("cage:1,9:1,10"),
           convertedWith("arrowLine:9,9:10,9"),
       }) {
    // Zero steps shows that the puzzle was turned down before any technique ran, and without an
    // exception.
    ExpectUngraded(PE_PuzzleAnalysis().AnalyzePuzzle(grid), 0);
  }
}

TEST(Analysis, APuzzleThatBreaksItsOwnRulesIsNeverGraded) {
  // The line rises from r1c2 to r1c1, but r1c1 is 1 in the solution and no digit lies below it.
  const PE_PuzzleGrid falling = AllKnownBut("r1c1", Puzzle("thermo").Line("thermo", "r1c2 r1c1"));
  const auto [data, outcome] = PE_PuzzleAnalysis().AnalyzeWithOutcome(falling);
  EXPECT_EQ(outcome, SolveOutcome::Contradiction);
  ExpectUngraded(data, 0);
}

TEST(Analysis, AWrongPlacementIsLoggedAndEndsTheRun) {
  const Technique misleading = [](SolveState& state) {
    // Leaves r1c2 as the only place for 1 in row 1, though the solution has the 1 in r1c1. The
    // genuine row technique then draws the wrong conclusion from these notes.
    state.board.Remove(GetRowPositions(1).Without(CellAt(1, 2)), {1});
    return RowNamed("SinglePositionRow").technique(state);
  };
  // The row has no id, so the name in the logged line must come from the technique that made the
  // placement.
  const Catalogue catalogue = {{.technique = misleading}};
  Position position{Puzzle()};
  CapturedLog log;

  const SolveResult result = Solve(position.state, catalogue);

  EXPECT_EQ(result.outcome, SolveOutcome::Contradiction);
  // The wrong placement is not counted as a step.
  EXPECT_THAT(result.steps, ElementsAre());
  EXPECT_THAT(log.lines, ElementsAre("SinglePositionRow: wrong value found at (1, 2)"));
}

TEST(Analysis, ReadsATechniquesStringBack) {
  // A repeated code keeps its place but takes the later count, so 4 replaces 31. The final code
  // has no count and is dropped, while a count that is not a number throws.
  EXPECT_THAT(PE_PuzzleAnalysis::GetTechniquesUsed("hs,31,hp,2,hs,4,yw"),
              ElementsAre(Pair("hs", 4), Pair("hp", 2)));
  EXPECT_THAT(PE_PuzzleAnalysis::GetTechniquesUsed(""), ElementsAre());
  EXPECT_THROW(PE_PuzzleAnalysis::GetTechniquesUsed("hs,many"), FormatError);
}

// The easy techniques would take most steps from the hard ones, so each puzzle is also solved with
// shuffled catalogues.
TEST(Analysis, NoTechniqueRemovesASolutionDigitInAnyStyle) {
  constexpr int kSeeds = 4;
  constexpr int kOrders = 4;
  Random random(1);
  std::set<std::string_view> usedCodes;
  for (std::string_view style : kit::kModelledStyles) {
    for (int seed = 0; seed < kSeeds; ++seed) {
      // The known cells rise with the seed through 4, 13, 22 and 31, so both sparse and fuller
      // boards are played.
      const PE_PuzzleGrid grid = kit::RandomPuzzle(style, seed, 4 + 9 * seed);
      Catalogue catalogue = GetTechniques(style);
      for (int order = 0; order < kOrders; ++order) {
        // The first round keeps the catalogue's own order. Later rounds shuffle it in place, so
        // hard techniques also come before easy ones.
        if (order > 0) random.Shuffle(catalogue);
        // Solving changes the notes, so each order needs a new position.
        Position position(grid);
        const SolveResult result = Solve(position.state, catalogue);
        // Getting stuck is acceptable here, as random puzzles need not be solvable by these
        // techniques; contradicting the solution is not.
        ASSERT_NE(result.outcome, SolveOutcome::Contradiction) << style << ", seed " << seed;
        // The queen's grading pairs sentences with steps by position, so each step must leave
        // exactly one sentence.
        ASSERT_EQ(position.state.Hints().size(), result.steps.size());
        for (const TechniqueData* row : result.steps) usedCodes.insert(row->code);
      }
    }
  }
  // Guards the test itself: a family that no puzzle ever used would otherwise pass unnoticed.
  for (const TechniqueFamily& family : kTechniqueFamilies) {
    EXPECT_TRUE(usedCodes.contains(family.code)) << family.title << " was never put to the test";
  }
}

}  // namespace
}  // namespace lanternfold::analyser
