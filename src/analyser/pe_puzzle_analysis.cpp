/*
 * Decides whether a grid can be graded, solves it step by step and turns the steps into grades.
 * AnalyzeWithOutcome starts from a result marked as ungraded and fills in the grades only after a
 * complete solve, so every other way out leaves them at -1. The steps and the use counts hold
 * pointers into its catalogue, which must therefore stay alive and unchanged until the last grade
 * is computed.
 */
#include "analyser/pe_puzzle_analysis.h"

#include <algorithm>
#include <functional>

#include "analyser/catalogue.h"
#include "analyser/grading.h"
#include "analyser/solve.h"
#include "model/puzzle/format_error.h"
#include "support/debug_log.h"
#include "support/numbers.h"
#include "support/text.h"

namespace lanternfold {
namespace {

using namespace analyser;
using namespace solving;

bool IsOnStandardBoard(const PE_PuzzleGrid& grid) {
  const auto staysOnBoard = [](const auto& shape) {
    const std::vector<GridPosition>& cells = shape.GetPositions();
    return std::all_of(cells.begin(), cells.end(), std::mem_fn(&GridPosition::IsOnStandardGrid));
  };
  for (const auto& [family, lines] : grid.allLines) {
    if (!std::all_of(lines.begin(), lines.end(), staysOnBoard)) return false;
  }
  // A Solution is built only for a grid that has passed every earlier test.
  return !grid.lostConstraints && std::all_of(grid.cages.begin(), grid.cages.end(), staysOnBoard) &&
         !StyleMentions(grid, "irregular") && Solution(grid).IsClassicGrid();
}

PE_AnalysisData Ungraded(const PE_PuzzleGrid& grid) {
  PE_AnalysisData data;
  data.numGivens = grid.GetNumGivens();
  data.difficulty = -1;
  data.quality = -1;
  return data;
}

}  // namespace

PE_PuzzleAnalysis::Analysis PE_PuzzleAnalysis::AnalyzeWithOutcome(const PE_PuzzleGrid& grid,
                                                                  bool debug) const {
  PE_AnalysisData data = Ungraded(grid);
  if (!IsOnStandardBoard(grid)) return {data, SolveOutcome::Stuck};

  const RuleTables rules(grid);
  const bool queen = rules.Style().queen;
  // Queen puzzles are graded by their sentences; otherwise only the log reads them.
  SolveState state(rules, grid, queen || IsDebugLogOn() ? Sentences::Kept : Sentences::Skipped);
  // A default-constructed analyser holds an empty function, and calling that would throw
  // std::bad_function_call.
  const Catalogue catalogue =
      GetTechniques(grid.style, rejectedCodes_ ? rejectedCodes_() : std::vector<std::string>());
  const auto [outcome, steps] = Solve(state, catalogue);

  // Set for an unfinished solve too, where it tells how far the solver got.
  data.stepsTaken = static_cast<int>(steps.size());
  data.completed = outcome == SolveOutcome::Solved;
  if (data.completed) {
    const UseCounts uses = CountUses(catalogue, steps);
    data.difficulty = GetDifficulty(uses);
    data.quality = queen ? GetQualityQueen(uses, steps, state.Hints(), debug) : GetQuality(uses);
    data.techniquesUsed = GetTechniquesString(uses);
  }
  // After a contradiction the sentences are logged even without `debug`, but there are none if
  // they were skipped.
  if (debug || outcome == SolveOutcome::Contradiction) {
    for (const std::string& sentence : state.Hints()) DebugLog(sentence);
  }
  return {data, outcome};
}

bool PE_PuzzleAnalysis::IsPuzzleSolved(const PE_PuzzleGrid& grid) {
  return grid.GetNumGivens() == kCellCount;
}

OrderedMap<std::string, int> PE_PuzzleAnalysis::GetTechniquesUsed(
    std::string_view techniquesString) {
  const std::vector<std::string_view> parts = Split(techniquesString, ',');
  OrderedMap<std::string, int> uses;
  // Counts sit at the odd indexes: in "hs,31,hp,2", index 1 holds 31, which belongs to the code at
  // index 0. A code that comes twice keeps its last count.
  for (size_t i = 1; i < parts.size(); i += 2) {
    const std::optional<int> count = ParseInt(parts[i]);
    if (!count) throw FormatError("Not a technique count: " + std::string(parts[i]));
    uses[std::string(parts[i - 1])] = *count;
  }
  return uses;
}

}  // namespace lanternfold
