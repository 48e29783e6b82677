// The engine holds the solution, so a wrong deduction could hide behind a right answer. Here every
// technique is tried on every position, whether or not its turn has come, and none may cost a cell
// its true digit.

#include <gtest/gtest.h>

#include <set>

#include "hints/solver/pe_puzzle_hints.h"
#include "hints/solver/pruning.h"
#include "hints/solver/technique_list.h"
#include "puzzle_kit/random_puzzle.h"
#include "solving/solution.h"
#include "support/random.h"

namespace lanternfold::hints {

using namespace solving;

namespace {

using kit::RandomPuzzle;

constexpr int kSeedsPerStyle = 4;

// GoogleTest builds a new fixture for each test, so the set of fired techniques gathers names over
// the walks of one test and starts empty in the next.
class HintSoundness : public testing::Test {
 protected:
  // Walks from the givens to the full grid by dropping wrong candidates at random, which passes
  // through far more patterns than a real solve does.
  void TryEveryTechniqueAlongAWalk(const PE_PuzzleGrid& grid, std::uint64_t seed) {
    // Candidates dropped between two rounds of trials. A larger number finishes sooner but tries
    // the techniques on fewer positions.
    constexpr int kDropsPerRound = 30;
    const RuleTables rules(grid);
    const Solution solution(grid);
    Random random(seed);
    // The header has no step of its own. The loop ends because each round drops candidates or
    // places digits until the board is full.
    for (Board board(rules, grid); !board.IsSolved();) {
      RemoveImpossibleNotes(board);
      // Checked before the techniques run, so that a digit lost to pruning is not blamed on the
      // first technique tried.
      ASSERT_TRUE(solution.AgreesWith(board)) << "pruning";
      for (const Technique& technique : GetTechniques()) {
        // Each technique gets its own copy of the pruned board, so its deductions neither help nor
        // hide those of the next.
        Board trial = board;
        // Repeats the technique until it finds nothing more, since a later step may go wrong where
        // the first was right.
        while (const auto step = technique.TakeStep(trial)) {
          ASSERT_TRUE(solution.AgreesWith(trial)) << ToString(*step);
          fired_.insert(technique.name);
          // Once a cell has been filled the trial has left the position under test, so the next
          // technique takes over.
          if (trial.OpenCells() != board.OpenCells()) break;
        }
      }
      // The second condition matters when the last cell is placed in the middle of a round,
      // because the pick below needs an open cell.
      for (int i = 0; i < kDropsPerRound && !board.IsSolved(); ++i) {
        DropWrongCandidate(board, solution, random);
      }
    }
  }

  // Holds views, not copies, so the names in the technique list must outlive the fixture.
  std::set<std::string_view> fired_;

 private:
  static void DropWrongCandidate(Board& board, const Solution& solution, Random& random) {
    const CellIndex cell = random.Pick(board.OpenCells().ToPositions()).Index();
    // With notes 2/5/8 and solution 5, either 2 or 8 is dropped. When 5 alone is left it is
    // placed, so the walk cannot lose the true digit by itself.
    const DigitSet wrong = board.Notes(cell).Without(solution.DigitAt(cell));
    if (!wrong) return board.Place(cell, solution.DigitAt(cell));
    board.Remove(cell, {random.Pick(wrong.ToVector())});
  }
};

TEST_F(HintSoundness, NoTechniqueRemovesASolutionDigitInAnyStyle) {
  for (std::string_view style : kit::kModelledStyles) {
    for (int seed = 0; seed < kSeedsPerStyle; ++seed) {
      SCOPED_TRACE(testing::Message() << style << ", seed " << seed);
      // An ASSERT inside the helper leaves just the helper, and this wrapper makes its failure end
      // the test as well. The seeds 0 to 3 start from 0, 4, 8 and 12 givens.
      ASSERT_NO_FATAL_FAILURE(
          TryEveryTechniqueAlongAWalk(RandomPuzzle(style, seed, 4 * seed), seed));
    }
  }
  // A technique that finds nothing would pass the walks unseen, so each one in the list must have
  // fired somewhere.
  for (const Technique& technique : GetTechniques()) {
    EXPECT_TRUE(fired_.contains(technique.name)) << technique.name << " was never put to the test";
  }
}

TEST_F(HintSoundness, NorWhenVariantsAndExplicitMarksChangeWhatTheBoardShows) {
  const std::pair<const char*, const char*> kMixes[] = {
      {"kropki", "xv"},
      {"xv", "kropki"},
      {"kropki", "partial_kropki"},
      {"kropki_xv", "partial_xv"},
      {"kropki_xv", "partial_kropki"},
      {"kropki", "ratio"},
      {"xv", "ratio"},
  };
  for (const auto& [style, variant] : kMixes) {
    for (int seed = 0; seed < kSeedsPerStyle; ++seed) {
      SCOPED_TRACE(testing::Message() << style << " + " << variant << ", seed " << seed);
      PE_PuzzleGrid grid = RandomPuzzle(style, seed, 5);
      grid.variants.push_back(variant);
      for (GridPosition cell : kAllPositions) {
        const GridPosition right = cell.Translate(0, 1);
        // Cells in the last column have no neighbour to the right.
        if (!right.IsOnStandardGrid()) continue;
        // Product 6 and sum 5 single out the pair 2 and 3, as 1 and 6 share the product but add up
        // to 7. That pair earns both a V and a white dot, so either mark is true to the solution,
        // and the seed's parity picks one.
        if (grid.cells[cell] * grid.cells[right] == 6 &&
            grid.cells[cell] + grid.cells[right] == 5) {
          grid.AddEdgeType(cell, right, seed % 2 == 0 ? EdgeType::VEdge : EdgeType::KropkiWhiteDot);
        } else if (cell.Index() % 5 == 0) {
          grid.AddEdgeType(cell, right, EdgeType::SumDot);
        }
      }
      ASSERT_NO_FATAL_FAILURE(TryEveryTechniqueAlongAWalk(grid, seed));
    }
  }
}

TEST_F(HintSoundness, HintsAndBothAnalysesAgreeAndNeverMeetAContradiction) {
  int solvedCount = 0;
  for (std::string_view style : kit::kModelledStyles) {
    // The number of givens doubles as the seed, so each count is tried on a puzzle of its own.
    for (int givens : {10, 25, 40}) {
      SCOPED_TRACE(testing::Message() << style << ", " << givens << " givens");
      PE_PuzzleGrid grid = RandomPuzzle(style, givens, givens);
      const SolveOutcome outcome = PE_PuzzleHints::Grade(grid).outcome;
      ASSERT_NE(outcome, SolveOutcome::Contradiction);
      EXPECT_EQ(PE_PuzzleHints::Solve(grid).outcome, outcome);
      solvedCount += outcome == SolveOutcome::Solved;

      PE_PuzzleHints::Hint hint = PE_PuzzleHints::FindHint(grid);
      // Plays the puzzle through as a player would: take a hint, enter its digit, ask again. The
      // asserts insist that each hint fills an open cell, without which the loop would not
      // advance.
      for (; hint.placed; hint = PE_PuzzleHints::FindHint(grid)) {
        ASSERT_FALSE(grid.givens[*hint.placed]);
        ASSERT_NE(hint.sentences.back().find(hint.placed->ToStringHintNotation()),
                  std::string::npos);
        grid.givens[*hint.placed] = true;
      }
      // The hint that places nothing ends the loop, and its outcome must match the grade given to
      // the untouched puzzle.
      EXPECT_EQ(hint.outcome, outcome);
    }
  }
  // Demands more than one solved puzzle per style on average, so that agreement is not shown on
  // stuck puzzles alone.
  EXPECT_GT(solvedCount, std::ssize(kit::kModelledStyles));
}

}  // namespace
}  // namespace lanternfold::hints
