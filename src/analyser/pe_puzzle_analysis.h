#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/solver_grid/pe_analysis_data.h"
#include "model/solver_grid/pe_puzzle_grid.h"
#include "solving/solve_outcome.h"
#include "support/ordered_map.h"

namespace lanternfold {

// Grades a puzzle by solving it as a person would: always with the easiest technique that makes
// progress. It keeps nothing from one puzzle to the next.
class PE_PuzzleAnalysis {
 public:
  struct Analysis {
    PE_AnalysisData data;
    SolveOutcome outcome;
  };

  // Gives the codes of the techniques that a run may not use (see technique_families.h).
  using RejectedCodes = std::function<std::vector<std::string>()>;

  PE_PuzzleAnalysis() = default;
  // An analyser that never uses the techniques with these codes.
  explicit PE_PuzzleAnalysis(std::vector<std::string> rejectedCodes)
      : rejectedCodes_([codes = std::move(rejectedCodes)] { return codes; }) {}
  // An analyser that asks at the start of each run, so that an author who changes their mind
  // during a pass is heard from its next run on.
  explicit PE_PuzzleAnalysis(RejectedCodes rejectedCodes)
      : rejectedCodes_(std::move(rejectedCodes)) {}

  // `grid` holds the whole solution, and its `givens` say where the solver starts. A puzzle that is
  // too hard, is broken or is not played on the standard board is not `completed`, and has -1 for
  // both grades. With `debug`, the sentence of every step goes to the debug log.
  PE_AnalysisData AnalyzePuzzle(const PE_PuzzleGrid& grid, bool debug = false) const {
    return AnalyzeWithOutcome(grid, debug).data;
  }
  // The same, telling a puzzle that is too hard from one that contradicts its own solution.
  Analysis AnalyzeWithOutcome(const PE_PuzzleGrid& grid, bool debug = false) const;

  static bool IsPuzzleSolved(const PE_PuzzleGrid& grid);

  // Reads a techniques string such as "hs,31,hp,2" as uses by code. A lone last code is ignored;
  // a count that is no integer throws FormatError.
  static OrderedMap<std::string, int> GetTechniquesUsed(std::string_view techniquesString);

 private:
  RejectedCodes rejectedCodes_;
};

}  // namespace lanternfold
