/*
 * Keeps the list of modes and runs a measurement over puzzle files. Mode constants add themselves
 * to the list as they are constructed, and main finds them through Mode::All. MeasureFiles reads,
 * measures and prints one file at a time, so a puzzle that fails to parse does not stop the ones
 * after it.
 */
#include "solver_bench/mode.h"

#include <iostream>
#include <optional>

#include "model/puzzle/puzzle_grid.h"
#include "support/files.h"

namespace lanternfold::bench {
namespace {

std::vector<Mode>& Registry() {
  // Created on first use, because mode constants in different files are constructed in no fixed
  // order before main, and the first one already needs the list.
  static std::vector<Mode> modes;
  return modes;
}

std::optional<PE_PuzzleGrid> ReadPuzzle(const std::string& path) {
  const auto text = ReadWholeFile(path);
  if (!text) return std::nullopt;
  try {
    return PE_PuzzleGrid::ConvertPuzzleGrid(*PuzzleGrid::ParsePuzzleGrid(*text));
  } catch (const std::exception& error) {
    std::cerr << path << ": " << error.what() << '\n';
    return std::nullopt;
  }
}

void Print(const std::string& path, const Measurement& measurement) {
  const auto time = std::chrono::round<std::chrono::microseconds>(measurement.time);
  std::cout << path << '\t' << measurement.outcome << '\t' << measurement.difficulty << '\t'
            << time.count() << '\n';
  for (const std::string& sentence : measurement.sentences) std::cout << '\t' << sentence << '\n';
}

}  // namespace

Mode::Mode(std::string_view name, std::string_view usage, Run run)
    : name(name), usage(usage), run(run) {
  // Stores a copy whose name and usage are only views, so their text must outlive the list, as
  // literals do.
  Registry().push_back(*this);
}

const std::vector<Mode>& Mode::All() { return Registry(); }

std::string_view OutcomeWord(SolveOutcome outcome) {
  if (outcome == SolveOutcome::Solved) return "solved";
  return outcome == SolveOutcome::Stuck ? "stuck" : "contradiction";
}

int MeasureFiles(Arguments paths, const std::function<Measurement(const PE_PuzzleGrid&)>& measure) {
  if (paths.empty()) return kExitUsage;
  int status = 0;
  for (const std::string& path : paths) {
    const auto grid = ReadPuzzle(path);
    Print(path, grid ? measure(*grid) : Measurement{"error"});
    if (!grid) status = 1;
  }
  return status;
}

}  // namespace lanternfold::bench
