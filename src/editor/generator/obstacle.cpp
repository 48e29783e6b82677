#include "editor/generator/obstacle.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "editor/generator/fill/drawn_rules.h"
#include "editor/generator/fill/fill_search.h"
#include "editor/workspace/edge_pairs.h"
#include "solving/rules/style_rules.h"

namespace lanternfold::generator {
namespace {

// A few hundredths of a second at most. Most mistakes are seen in a handful of trials: a line that
// can hold no digits fails as soon as its first cell is tried.
constexpr long kMostTrialsForProof = 20'000;
// The proof is only ever yes, no or unknown, so its seed changes no puzzle.
constexpr std::uint64_t kProofSeed = 1;
// Beyond this many lines and cages, a list of those that clash says little more than "together".
constexpr std::size_t kMostPiecesNamed = 4;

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

// "r1c1", "r1c1 and r1c2", "r1c1, r1c2 and r2c2".
std::string CellList(const std::vector<GridPosition>& cells) {
  std::string text;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) text += i + 1 == cells.size() ? " and " : ", ";
    text += cells[i].ToStringHintNotation();
  }
  return text;
}

std::string CageName(const Cage& cage) {
  return "the cage at " + cage.GetPositions().front().ToStringHintNotation();
}

// The cage's first cell, and all of its cells where their count or their digits are the reason.
std::string CageWithCells(const Cage& cage) {
  return "The cage at " + cage.GetPositions().front().ToStringHintNotation() + " (" +
         CellList(cage.GetPositions()) + ")";
}

std::string Capitalized(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// A line or a cage of the level, which can be put on a bare copy of it.
struct Piece {
  std::variant<std::pair<std::string, Line>, Cage> shape;

  void AddTo(PE_PuzzleGrid& grid) const {
    if (const auto* line = std::get_if<0>(&shape)) {
      grid.AddLine(line->second, line->first);
    } else {
      grid.cages.push_back(std::get<1>(shape));
    }
  }
  std::string Name() const {
    if (const auto* line = std::get_if<0>(&shape)) {
      return "the " + LineName(line->first) + " " + Span(line->second.GetPositions());
    }
    return CageName(std::get<1>(shape));
  }
};

std::vector<Piece> PiecesOf(const PE_PuzzleGrid& level) {
  std::vector<Piece> pieces;
  for (const std::string& lineType : level.GetLineTypes()) {
    for (const Line& line : level.GetLines(lineType)) {
      if (!line.GetPositions().empty()) pieces.push_back({std::pair(lineType, line)});
    }
  }
  for (const Cage& cage : level.cages) {
    if (!cage.IsEmpty()) pieces.push_back({cage});
  }
  return pieces;
}

PE_PuzzleGrid With(const PE_PuzzleGrid& bare, const std::vector<Piece>& pieces) {
  PE_PuzzleGrid grid = bare;
  for (const Piece& piece : pieces) piece.AddTo(grid);
  return grid;
}

// Leaves out each piece in turn whose absence still leaves no solution, so that what remains is
// proven to clash and every piece of it is needed for the proof. A search that cannot decide
// keeps its piece.
std::vector<Piece> FewestThatClash(const PE_PuzzleGrid& bare, std::vector<Piece> pieces) {
  for (std::size_t i = 0; i < pieces.size();) {
    std::vector<Piece> fewer = pieces;
    fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
    if (TryToFill(With(bare, fewer)) == Fill::None) {
      pieces = std::move(fewer);
    } else {
      ++i;
    }
  }
  return pieces;
}

// In a killer style the digits of a cage differ, so a cage holds at most nine cells, and a full
// one sums to what that many different digits can make. The generator takes cage sums from the
// solution, so a cage with an empty cell can still have any sum.
std::string FindImpossibleCage(const PE_PuzzleGrid& level) {
  if (!solving::StyleRules(level).killer) return "";
  for (const Cage& cage : level.cages) {
    // A cell listed twice is still one cell.
    std::vector<CellIndex> cells;
    for (const GridPosition position : cage.GetPositions()) cells.push_back(position.Index());
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    const int count = static_cast<int>(cells.size());
    if (count > kMaxDigit) {
      return CageWithCells(cage) + " has " + std::to_string(count) +
             " cells, but the grid has only " + std::to_string(kMaxDigit) + " digits.";
    }
    const auto isEmpty = [&](CellIndex cell) { return level.cells[cell] == 0; };
    if (cells.empty() || std::ranges::any_of(cells, isEmpty)) continue;
    const int least = count * (count + 1) / 2;
    const int most = count * (2 * kMaxDigit + 1 - count) / 2;
    int sum = 0;
    for (const CellIndex cell : cells) sum += level.cells[cell];
    if (sum < least || sum > most) {
      return CageWithCells(cage) + " sums to " + std::to_string(sum) + ", but " +
             std::to_string(count) + " different digits make only " + std::to_string(least) +
             " to " + std::to_string(most) + ".";
    }
  }
  return "";
}

// The first digit, in reading order, that IsValidGrid refuses, and why.
std::string NameBrokenDigit(const PE_PuzzleGrid& level) {
  const auto parityMark = [&](GridPosition position, int digit) -> std::string_view {
    if (digit % 2 == 1 && std::ranges::count(level.evenCells, position) > 0) return "even";
    if (digit % 2 == 0 && std::ranges::count(level.oddCells, position) > 0) return "odd";
    return "";
  };
  for (const GridPosition position : kAllPositions) {
    const int digit = level.cells[position];
    if (digit == 0) continue;
    const std::string at = position.ToStringHintNotation();
    if (const std::string_view mark = parityMark(position, digit); !mark.empty()) {
      return at + " holds " + std::to_string(digit) + ", but it is marked " + std::string(mark) +
             ".";
    }
    for (GridPosition other :
         level.GetRestrictedPositions(position, level.givens[position] ? digit : 0)) {
      if (other != position && level.cells[other] == digit) {
        return at + " and " + other.ToStringHintNotation() + " may not both hold " +
               std::to_string(digit) + ".";
      }
    }
    if (!level.HasNonConsecutiveRestriction()) continue;
    for (GridPosition step : kOrthogonalSteps) {
      const GridPosition neighbor = position.AddPosition(step);
      if (neighbor.IsOnStandardGrid() && level.cells[neighbor] == digit + 1) {
        return at + " and " + neighbor.ToStringHintNotation() + " may not hold the consecutive " +
               std::to_string(digit) + " and " + std::to_string(digit + 1) + ".";
      }
    }
  }
  return "";
}

// What of the level its digits break: a cell's own rules, a line, or a mark between two cells.
std::string NameBrokenRule(const PE_PuzzleGrid& level) {
  constexpr std::string_view kBroken = "The level breaks its own rules";
  PE_PuzzleGrid known = level;
  known.givens.fill(true);
  if (const std::string digit = NameBrokenDigit(known); !digit.empty()) {
    return std::string(kBroken) + ": " + digit;
  }
  PE_PuzzleGrid unmarked = Bare(level);
  unmarked.overrideEdgeTypes.clear();
  for (const Piece& piece : PiecesOf(level)) {
    if (!KeepsItsRules(With(unmarked, {piece}))) {
      return std::string(kBroken) + ": " + piece.Name() + " does not fit its digits.";
    }
  }
  for (const EdgePair& pair : GetEdgeDotPairs(level)) {
    PE_PuzzleGrid marked = unmarked;
    marked.AddEdgeType(pair.first, pair.second, pair.type);
    if (!KeepsItsRules(marked)) {
      return std::string(kBroken) + ": the mark between " + pair.first.ToStringHintNotation() +
             " and " + pair.second.ToStringHintNotation() + " does not fit their digits.";
    }
  }
  return std::string(kBroken) + ".";
}

}  // namespace

std::string FindObstacle(const PE_PuzzleGrid& level) {
  if (const std::string family = DrawnRules(level).UnknownFamily(); !family.empty()) {
    return "The generator does not know the rule of " + family + " lines.";
  }
  if (std::string cage = FindImpossibleCage(level); !cage.empty()) return cage;
  if (!KeepsItsRules(level)) return NameBrokenRule(level);
  return TryToFill(level) == Fill::None ? NameUnfillable(level) : "";
}

std::string NameUnfillable(const PE_PuzzleGrid& level) {
  const PE_PuzzleGrid bare = Bare(level);
  const bool marked = !level.evenCells.empty() || !level.oddCells.empty();
  if (TryToFill(bare) == Fill::None) {
    return marked ? "The level's digits and even and odd cells admit no solution."
                  : "The level's digits admit no solution.";
  }
  const std::vector<Piece> pieces = PiecesOf(level);
  for (const Piece& piece : pieces) {
    if (TryToFill(With(bare, {piece})) == Fill::None) {
      return Capitalized(piece.Name()) + " can never be filled.";
    }
  }
  const std::vector<Piece> clash = FewestThatClash(bare, pieces);
  if (clash.size() < 2 || clash.size() > kMostPiecesNamed) {
    return "The level's lines, cages and marks admit no solution together.";
  }
  std::string text = Capitalized(clash.front().Name());
  for (std::size_t i = 1; i < clash.size(); ++i) {
    text += (i + 1 == clash.size() ? " and " : ", ") + clash[i].Name();
  }
  const bool hasDigits = std::ranges::any_of(level.cells, [](int digit) { return digit != 0; });
  const bool hasDots = !GetEdgeDotPairs(level).empty();
  const std::string_view rest = hasDigits || marked || hasDots
                                    ? " admit no solution together, with the level's digits and "
                                      "marks."
                                    : " admit no solution together.";
  return text + std::string(rest);
}

}  // namespace lanternfold::generator
