// The mode that measures the analyser: analyse.

#include "analyser/pe_puzzle_analysis.h"
#include "solver_bench/mode.h"
#include "support/stopwatch.h"

namespace lanternfold::bench {
namespace {

Measurement Analyse(const PE_PuzzleGrid& grid) {
  const Stopwatch watch = Stopwatch::StartNew();
  const auto [data, outcome] = PE_PuzzleAnalysis().AnalyzeWithOutcome(grid);
  // The watch is read last, so the time includes setting up the analyser, but not reading or
  // parsing the file, which MeasureFiles does before the call.
  return {OutcomeWord(outcome), data.difficulty, watch.Elapsed()};
}

const Mode kAnalyse("analyse", "FILE...",
                    [](Arguments paths) { return MeasureFiles(paths, Analyse); });

}  // namespace
}  // namespace lanternfold::bench
