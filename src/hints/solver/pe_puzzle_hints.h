#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/puzzle/grid_position.h"
#include "model/solver_grid/pe_analysis_data.h"
#include "model/solver_grid/pe_puzzle_grid.h"
#include "solving/solve_outcome.h"

namespace lanternfold {

// The smart-hint engine. It solves as a person would, with a fixed list of techniques, and explains
// the steps. Every operation takes a grid that holds the whole solution, with `givens` set where
// the digit is known; the solution only checks the reasoning. Nothing is kept between calls.
class PE_PuzzleHints {
 public:
  static constexpr std::string_view kApology =
      "Could not generate hint, please check our handwritten hints for help.";

  struct Hint {
    SolveOutcome outcome = SolveOutcome::Solved;
    // One per step in solving order; none for a full grid, only the apology when not solved.
    std::vector<std::string> sentences;
    std::optional<GridPosition> placed;  // The cell that the last sentence fills.
  };

  struct Analysis {
    SolveOutcome outcome = SolveOutcome::Solved;
    PE_AnalysisData data;
  };

  // The steps that lead to one more digit, with none that could be left out.
  static Hint FindHint(const PE_PuzzleGrid& grid);
  static std::vector<std::string> GetHint(const PE_PuzzleGrid& grid) {
    return FindHint(grid).sentences;
  }

  // "R1c2 and r3c3 are entered incorrectly."
  static std::string GetHintErrorMessage(const std::vector<GridPosition>& invalidPositions);

  // Whether the techniques solve the grid: sets `completed` and `numGivens`.
  static Analysis Solve(const PE_PuzzleGrid& grid);
  static PE_AnalysisData AnalyzePuzzle(const PE_PuzzleGrid& grid) { return Solve(grid).data; }

  // Also sets `difficulty`, that of the hardest step that a placement needs, and `quality`.
  static Analysis Grade(const PE_PuzzleGrid& grid);
  static PE_AnalysisData AnalyzePuzzleDetailed(const PE_PuzzleGrid& grid) {
    return Grade(grid).data;
  }

  // The whole solution for an author to read: the headings of the techniques used, a blank line,
  // then each placement's number and sentences. Nothing when the puzzle could not be solved.
  static std::optional<std::string> GenerateHints(const PE_PuzzleGrid& grid);
};

}  // namespace lanternfold
