/*
 * Condenses what the hint engine and the analyser say about every .txt puzzle below a folder into
 * one number, to show whether any answer has changed. For each puzzle the path, the hints, the
 * grade and the analysis go into one running fingerprint. The order of these additions is part of
 * the value.
 */
#include "signature/solver_signature.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "analyser/pe_puzzle_analysis.h"
#include "hints/solver/pe_puzzle_hints.h"
#include "model/puzzle/puzzle_grid.h"
#include "support/files.h"

namespace lanternfold {
namespace {

namespace fs = std::filesystem;

// FNV-1a: simple, and the same on every machine.
class Fingerprint {
 public:
  void Add(std::string_view text) {
    for (const char byte : text) {
      // Where char is signed, a byte above 127 would otherwise widen to a negative number and
      // change the upper bits too.
      value_ = (value_ ^ static_cast<unsigned char>(byte)) * kPrime;
    }
    // A separator keeps "ab" + "c" apart from "a" + "bc".
    value_ = (value_ ^ 0xFFu) * kPrime;
  }
  std::uint64_t Value() const { return value_; }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001B3;
  std::uint64_t value_ = 0xCBF29CE484222325;
};

std::string_view OutcomeName(SolveOutcome outcome) {
  switch (outcome) {
    case SolveOutcome::Solved:
      return "solved";
    case SolveOutcome::Stuck:
      return "stuck";
    // Any other outcome reads the same here, so a new one would need its own case to show in the
    // fingerprint.
    default:
      return "contradiction";
  }
}

// Asks for hint after hint from the puzzle's givens, entering each digit found, as a player who
// always asks would.
void AddHints(PE_PuzzleGrid grid, Fingerprint& fingerprint) {
  while (true) {
    const PE_PuzzleHints::Hint hint = PE_PuzzleHints::FindHint(grid);
    fingerprint.Add(OutcomeName(hint.outcome));
    for (const std::string& sentence : hint.sentences) fingerprint.Add(sentence);
    if (!hint.placed) return;
    // Marks the digit in this function's own copy, so the caller still grades the puzzle with its
    // original givens.
    grid.givens[*hint.placed] = true;
  }
}

std::vector<fs::path> PuzzlesBelow(const std::string& folder) {
  std::vector<fs::path> paths;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") {
      // Relative, so moving the folder leaves the value alone.
      paths.push_back(fs::relative(entry.path(), folder));
    }
  }
  // Directory iteration has no set order, but the fingerprint depends on one.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace

SolverSignature ComputeSolverSignature(const std::string& folder) {
  SolverSignature signature;
  Fingerprint fingerprint;
  for (const fs::path& path : PuzzlesBelow(folder)) {
    ++signature.puzzles;
    fingerprint.Add(path.generic_string());
    const std::optional<std::string> text = ReadWholeFile((fs::path(folder) / path).string());
    std::optional<PE_PuzzleGrid> grid;
    try {
      if (text) grid = PE_PuzzleGrid::ConvertPuzzleGrid(*PuzzleGrid::ParsePuzzleGrid(*text));
    } catch (const std::exception&) {
      grid.reset();  // Counted as unreadable, below.
    }
    if (!grid) {
      // Also counted in puzzles, and its path is already in the fingerprint.
      ++signature.unreadable;
      continue;
    }
    AddHints(*grid, fingerprint);
    const PE_PuzzleHints::Analysis graded = PE_PuzzleHints::Grade(*grid);
    fingerprint.Add(OutcomeName(graded.outcome));
    fingerprint.Add(graded.data.ToString());
    const PE_PuzzleAnalysis::Analysis analysed = PE_PuzzleAnalysis().AnalyzeWithOutcome(*grid);
    fingerprint.Add(OutcomeName(analysed.outcome));
    fingerprint.Add(analysed.data.ToString());
  }
  signature.value = fingerprint.Value();
  return signature;
}

}  // namespace lanternfold
