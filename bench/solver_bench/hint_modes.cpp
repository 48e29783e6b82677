// The modes that measure the hint engine: solve, grade and explain.

#include <algorithm>

#include "hints/solver/pe_puzzle_hints.h"
#include "solver_bench/mode.h"
#include "support/stopwatch.h"

namespace lanternfold::bench {
namespace {

template <PE_PuzzleHints::Analysis (*kAnalyze)(const PE_PuzzleGrid&)>
Measurement TimeAnalysis(const PE_PuzzleGrid& grid) {
  const Stopwatch watch = Stopwatch::StartNew();
  const PE_PuzzleHints::Analysis analysis = kAnalyze(grid);
  return {OutcomeWord(analysis.outcome), analysis.data.difficulty, watch.Elapsed()};
}

// Asks for hint after hint, entering each digit. The time is that of the slowest request; the
// difficulty is the puzzle's grade.
Measurement Explain(PE_PuzzleGrid grid) {
  Measurement measurement{.difficulty = PE_PuzzleHints::AnalyzePuzzleDetailed(grid).difficulty};
  while (true) {
    const Stopwatch watch = Stopwatch::StartNew();
    const PE_PuzzleHints::Hint hint = PE_PuzzleHints::FindHint(grid);
    measurement.time = std::max(measurement.time, watch.Elapsed());
    measurement.outcome = OutcomeWord(hint.outcome);
    measurement.sentences.insert(measurement.sentences.end(), hint.sentences.begin(),
                                 hint.sentences.end());
    if (!hint.placed) return measurement;
    grid.givens[*hint.placed] = true;
  }
}

const Mode kSolve("solve", "FILE...", [](Arguments paths) {
  return MeasureFiles(paths, TimeAnalysis<PE_PuzzleHints::Solve>);
});

const Mode kGrade("grade", "FILE...", [](Arguments paths) {
  return MeasureFiles(paths, TimeAnalysis<PE_PuzzleHints::Grade>);
});

const Mode kExplain("explain", "FILE...",
                    [](Arguments paths) { return MeasureFiles(paths, Explain); });

}  // namespace
}  // namespace lanternfold::bench
