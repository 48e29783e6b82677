#include "editor/generator/obstacle.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/generator/fill/drawn_rules.h"
#include "editor/generator/fill/fill_search.h"

namespace lanternfold::generator {
namespace {

// A few hundredths of a second at most. Most mistakes are seen in a handful of trials: a line that
// can hold no digits fails as soon as its first cell is tried.
constexpr long kMostTrialsForProof = 20'000;
// The proof is only ever yes, no or unknown, so its seed changes no puzzle.
constexpr std::uint64_t kProofSeed = 1;

enum class Fill { Found, None, Unknown };

Fill TryToFill(const PE_PuzzleGrid& level) {
  Random random(kProofSeed);
  FillSearch search(level, random);
  for (long trial = 0; trial < kMostTrialsForProof; ++trial) {
    if (search.GetState() != FillSearch::State::Searching) break;
    search.Step();
  }
  switch (search.GetState()) {
    case FillSearch::State::Filled:
      return Fill::Found;
    case FillSearch::State::Impossible:
      return Fill::None;
    case FillSearch::State::Searching:
      break;
  }
  return Fill::Unknown;
}

// The level's digits, marks and style, without its lines and cages.
PE_PuzzleGrid Bare(const PE_PuzzleGrid& level) {
  PE_PuzzleGrid bare = level;
  bare.allLines = {};
  bare.cages.clear();
  return bare;
}

std::string LineName(std::string_view lineType) {
  const std::string_view family = lineType.substr(0, lineType.find('/'));
  constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {kThermoFamily, "thermometer"},      {kArrowFamily, "arrow"},
      {kPillArrowFamily, "pill arrow"},    {"palindrome", "palindrome"},
      {"german_whispers", "whisper line"}, {"german_whisper", "whisper line"},
  };
  for (const auto& [key, name] : kNames) {
    if (family == key) return std::string(name);
  }
  std::string name(family);
  std::ranges::replace(name, '_', ' ');
  return name.ends_with("line") ? name : name + " line";
}

std::string Span(const std::vector<GridPosition>& cells) {
  const std::string first = cells.front().ToStringHintNotation();
  if (cells.size() == 1) return "at " + first;
  return "from " + first + " to " + cells.back().ToStringHintNotation();
}

}  // namespace

std::string FindObstacle(const PE_PuzzleGrid& level) {
  if (const std::string family = DrawnRules(level).UnknownFamily(); !family.empty()) {
    return "The generator does not know the rule of " + family + " lines.";
  }
  if (!KeepsItsRules(level)) return "The level breaks its own rules.";
  return TryToFill(level) == Fill::None ? NameUnfillable(level) : "";
}

std::string NameUnfillable(const PE_PuzzleGrid& level) {
  const PE_PuzzleGrid bare = Bare(level);
  if (TryToFill(bare) == Fill::None) {
    const bool marked = !level.evenCells.empty() || !level.oddCells.empty();
    return marked ? "The level's digits and even and odd cells admit no solution."
                  : "The level's digits admit no solution.";
  }
  for (const std::string& lineType : level.GetLineTypes()) {
    for (const Line& line : level.GetLines(lineType)) {
      if (line.GetPositions().empty()) continue;
      PE_PuzzleGrid alone = bare;
      alone.AddLine(line, lineType);
      if (TryToFill(alone) != Fill::None) continue;
      return "The " + LineName(lineType) + " " + Span(line.GetPositions()) +
             " can never be filled.";
    }
  }
  for (const Cage& cage : level.cages) {
    if (cage.IsEmpty()) continue;
    PE_PuzzleGrid alone = bare;
    alone.cages.push_back(cage);
    if (TryToFill(alone) == Fill::None) {
      return "The cage at " + cage.GetPositions().front().ToStringHintNotation() +
             " can never be filled.";
    }
  }
  return "The level's lines, cages and marks admit no solution together.";
}

}  // namespace lanternfold::generator
