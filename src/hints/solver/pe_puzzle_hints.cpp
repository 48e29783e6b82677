/*
 * Implements the public operations on top of the placement search. Grade and GenerateHints share
 * ForEachPlacement, which explains every digit separately and hands the steps to a visitor, while
 * Solve takes the cheaper route of a single board and keeps no steps. FindHint drives a
 * HintEnumerator to its end without a pause. On failure the visitor may already have seen some
 * placements, so its results count only when the outcome is solved.
 */
#include "hints/solver/pe_puzzle_hints.h"

#include <algorithm>
#include <cmath>

#include "hints/solver/hint_enumerator.h"
#include "hints/solver/placement_search.h"
#include "hints/solver/pruning.h"
#include "hints/solver/replay.h"
#include "solving/sentences.h"

namespace lanternfold {
namespace {

using namespace hints;
using namespace solving;

// The engine does not judge quality: every graded puzzle gets the middle mark.
constexpr float kQuality = 5;

// Solves digit by digit, each time from fresh notes, and shows `visit` the board before each
// placement and the steps that it needs.
template <class Visitor>
SolveOutcome ForEachPlacement(const PE_PuzzleGrid& grid, Visitor visit) {
  if (grid.GetNumGivens() == kCellCount) return SolveOutcome::Solved;
  const RuleTables rules(grid);
  const Solution solution(grid);
  for (Board defaults(rules, grid); !defaults.IsSolved();) {
    // Each search prunes and changes its own copy of the board, so notes removed for one digit are
    // not carried to the next, and the steps of every placement explain it without relying on
    // earlier ones.
    PlacementSearch search(defaults, solution);
    if (const SolveOutcome outcome = search.Run(); outcome != SolveOutcome::Solved) return outcome;
    Steps steps = search.UsedTechniques();
    Minimise(search.Start(), steps, ScanFrom::First);
    visit(search.Start(), steps);
    // Only the placed digit goes back into `defaults`; without it the next round would search the
    // same position again.
    defaults.Place(search.PlacedCell(), solution.DigitAt(search.PlacedCell()));
  }
  return SolveOutcome::Solved;
}

// Solves with one set of notes, keeping no steps.
SolveOutcome SolveStraightThrough(const PE_PuzzleGrid& grid) {
  if (grid.GetNumGivens() == kCellCount) return SolveOutcome::Solved;
  const RuleTables rules(grid);
  const Solution solution(grid);
  Board board(rules, grid);
  RemoveImpossibleNotes(board);
  while (!board.IsSolved()) {
    // Recorded before the step, so that PruneAgain can tell whether the step placed a digit or
    // only removed notes.
    const CellSet openBefore = board.OpenCells();
    const PassResult result = TakeCheckedStep(board, solution);
    if (!result.step) return result.failure;
    PruneAgain(board, openBefore);
  }
  return SolveOutcome::Solved;
}

PE_PuzzleHints::Analysis AnalysisOf(const PE_PuzzleGrid& grid, SolveOutcome outcome) {
  PE_PuzzleHints::Analysis analysis{outcome};
  analysis.data.numGivens = grid.GetNumGivens();
  analysis.data.completed = outcome == SolveOutcome::Solved;
  return analysis;
}

// Halves go to the even neighbour: a naked single, at 2.5, grades 2.
int GradeOf(const Step& step) { return static_cast<int>(std::lrint(GetTechniqueDifficulty(step))); }

}  // namespace

PE_PuzzleHints::Hint PE_PuzzleHints::FindHint(const PE_PuzzleGrid& grid) {
  HintEnumerator enumerator(grid);
  while (true) {
    // Failures also come back as a hint, with the apology as its sentence, so an empty result
    // means only that another pass is needed.
    if (auto hint = enumerator.Resume()) return *std::move(hint);
  }
}

std::string PE_PuzzleHints::GetHintErrorMessage(const std::vector<GridPosition>& invalidPositions) {
  CellList cells;
  for (GridPosition position : invalidPositions) {
    if (position.IsOnStandardGrid()) cells.AddOnce(position.Index());
  }
  // The verb follows the cells kept, not the positions passed in: two positions of which one lies
  // off the standard grid give "is".
  return CapitalizeString(
      Sentence(cells, cells.Count() == 1 ? " is" : " are", " entered incorrectly."));
}

PE_PuzzleHints::Analysis PE_PuzzleHints::Solve(const PE_PuzzleGrid& grid) {
  return AnalysisOf(grid, SolveStraightThrough(grid));
}

PE_PuzzleHints::Analysis PE_PuzzleHints::Grade(const PE_PuzzleGrid& grid) {
  // The lowest grade there is; a full grid has no steps to raise it and so grades 1.
  int hardest = 1;
  const SolveOutcome outcome = ForEachPlacement(grid, [&](const Board&, const Steps& steps) {
    for (const Step& step : steps) hardest = std::max(hardest, GradeOf(step));
  });
  Analysis analysis = AnalysisOf(grid, outcome);
  // After a failure `hardest` covers only the placements made until then, so it is not reported.
  if (analysis.data.completed) {
    analysis.data.difficulty = hardest;
    analysis.data.quality = kQuality;
  }
  return analysis;
}

std::optional<std::string> PE_PuzzleHints::GenerateHints(const PE_PuzzleGrid& grid) {
  std::vector<std::string> headings;
  std::string report;
  int placements = 0;
  const SolveOutcome outcome = ForEachPlacement(grid, [&](const Board& start, const Steps& steps) {
    report += Sentence(++placements, "\n");
    for (const std::string& sentence : GetHintsFromTechniques(start, steps)) {
      // A sentence without a colon serves whole as its heading, because substr accepts npos as a
      // length.
      const std::string heading = sentence.substr(0, sentence.find(':'));
      // The linear search keeps the headings in order of first use, with each listed once.
      if (std::ranges::find(headings, heading) == headings.end()) headings.push_back(heading);
      report += sentence + "\n";
    }
    report += "\n";
  });
  if (outcome != SolveOutcome::Solved) return std::nullopt;

  std::string text;
  for (const std::string& heading : headings) text += heading + "\n";
  return text + "\n" + report;
}

}  // namespace lanternfold
