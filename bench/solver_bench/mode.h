#pragma once

#include <chrono>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/solver_grid/pe_puzzle_grid.h"
#include "solving/solve_outcome.h"

namespace lanternfold::bench {

using Arguments = std::span<const std::string>;

inline constexpr int kExitUsage = 2;

// One mode of solver_bench. A mode's file defines a constant of this type, which registers it.
struct Mode {
  // Returns the program's exit status; kExitUsage also prints the usage.
  using Run = int (*)(Arguments arguments);

  Mode(std::string_view name, std::string_view usage, Run run);

  static const std::vector<Mode>& All();

  std::string_view name;
  std::string_view usage;
  Run run;
};

// "solved", "stuck" or "contradiction".
std::string_view OutcomeWord(SolveOutcome outcome);

// What a mode reports about one puzzle file.
struct Measurement {
  std::string_view outcome;  // "solved", "stuck" or "contradiction".
  int difficulty = 0;
  std::chrono::nanoseconds time{0};
  std::vector<std::string> sentences;
};

// Prints a line for each file: path, outcome, difficulty and microseconds, separated by tabs, and
// then each sentence on a line of its own after a tab. A file that cannot be read has the outcome
// "error", and makes the exit status 1.
int MeasureFiles(Arguments paths, const std::function<Measurement(const PE_PuzzleGrid&)>& measure);

}  // namespace lanternfold::bench
