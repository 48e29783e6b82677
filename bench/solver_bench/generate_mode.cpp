// The mode that measures the generator: generate. It makes puzzles of an empty level, as the
// generator screen does with its first settings, but without waiting for frames. It prints the
// style, the puzzles, the passes that they took, the seconds and the puzzles per second.

#include <iostream>

#include "editor/generator/generation.h"
#include "editor/workspace/project.h"
#include "solver_bench/mode.h"
#include "support/numbers.h"
#include "support/stopwatch.h"

namespace lanternfold::bench {
namespace {

// Some styles have no solution at all.
constexpr int kMostFailuresInARow = 10'000;

std::optional<PE_PuzzleGrid> NextPuzzle(const PE_PuzzleGrid& level, Random& seeds, int& passes) {
  generator::PassResult result;
  for (int failures = 0; !result.puzzle && failures < kMostFailuresInARow; ++failures, ++passes) {
    generator::RunPass({.random = Random(seeds.Next())}, level, result).RunToEnd();
  }
  return std::move(result.puzzle);
}

int Generate(Arguments arguments) {
  if (arguments.size() != 4) return kExitUsage;
  const std::optional<int> count = ParseInt(arguments[1]);
  const std::optional<std::int64_t> seed = ParseInt64(arguments[2]);
  if (!count || !seed) return kExitUsage;
  PE_PuzzleGrid level;
  level.style = arguments[0];
  Random seeds(*seed);
  const Project project(arguments[3]);
  const int numEarlier = project.GetNumGeneratedForLevel(level.style);

  const Stopwatch watch = Stopwatch::StartNew();
  int passes = 0;
  for (int made = 0; made < *count; ++made) {
    std::optional<PE_PuzzleGrid> puzzle = NextPuzzle(level, seeds, passes);
    if (!puzzle || !project.SaveCompletePuzzle(*puzzle, level.style, numEarlier + made)) {
      std::cerr << level.style << (puzzle ? ": cannot write a puzzle\n" : ": no grid fills\n");
      return 1;
    }
  }
  const double seconds = watch.ElapsedSeconds();
  std::cout << level.style << '\t' << *count << '\t' << passes << '\t' << FormatFixed(seconds, 3)
            << '\t' << FormatFixed(*count / seconds, 1) << '\n';
  return 0;
}

const Mode kGenerate("generate", "STYLE COUNT SEED FOLDER", Generate);

}  // namespace
}  // namespace lanternfold::bench
