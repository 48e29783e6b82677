#include "editor/generator/other_solution.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "editor/generator/fill/drawn_rules.h"
#include "editor/generator/fill/fill_search.h"
#include "model/solver_grid/solution_counter.h"
#include "solving/rules/rule_tables.h"
#include "solving/rules/style_rules.h"

namespace lanternfold::generator {
namespace {

// Enough for a sparse classic grid; a count cut short proves nothing.
constexpr long kMostPositionsCounted = 200'000;
// Each fill is a few hundredths of a second at most.
constexpr long kMostTrialsPerFill = 20'000;
constexpr std::uint64_t kFirstSeed = 1;
constexpr int kFills = 8;

// A puzzle read from a file lists its style among its variants.
bool HasVariants(const PE_PuzzleGrid& puzzle) {
  return std::ranges::any_of(puzzle.variants,
                             [&](const std::string& variant) { return variant != puzzle.style; });
}

// The counter knows the rules of IsValidGrid and no more: no lines, no sums, no marks between
// cells. Where the puzzle has none of those, its count is exact.
bool CounterKnowsEveryRule(const PE_PuzzleGrid& puzzle) {
  const solving::StyleRules style(puzzle);
  const auto hasLines = [&] {
    return std::ranges::any_of(puzzle.GetLineTypes(), [&](const std::string& type) {
      return !puzzle.GetLines(type).empty();
    });
  };
  return puzzle.cages.empty() && !HasVariants(puzzle) && !style.kropki && !style.xv &&
         !hasLines() && puzzle.overrideEdgeTypes.begin() == puzzle.overrideEdgeTypes.end();
}

// The sums that a cage shows and, where every mark between two cells is a clue, the marks that
// the solution gives: a fill keeps neither by itself.
bool KeepsTheClues(const PE_PuzzleGrid& other, const PE_PuzzleGrid& puzzle) {
  const solving::RuleTables rules(puzzle);
  for (const solving::CageRule& cage : rules.Cages()) {
    int sum = 0;
    for (CellIndex cell : cage.cells) sum += other.cells[cell];
    if (cage.sumShown && sum != cage.sum) return false;
  }
  const solving::StyleRules style(puzzle);
  if (!style.allDotsShown && !style.allXVShown) return true;
  for (const GridPosition position : kAllPositions) {
    for (const GridPosition neighbor :
         {position.AddPosition({0, 1}), position.AddPosition({1, 0})}) {
      if (!neighbor.IsOnStandardGrid()) continue;
      const auto marks = [&](const PE_PuzzleGrid& grid) {
        return std::array{grid.HasKropkiBlackConnection(position, neighbor),
                          grid.HasKropkiWhiteConnection(position, neighbor),
                          grid.HasXEdgeConnection(position, neighbor),
                          grid.HasVEdgeConnection(position, neighbor)};
      };
      if (marks(other) != marks(puzzle)) return false;
    }
  }
  return true;
}

// A grid other than the puzzle's own that keeps its givens and its rules, looked for by random
// fills. Finding none proves nothing. Variants and lines of unknown rule are not judged here, and
// a solution that breaks a rule leaves nothing to compare with.
bool FindsAnotherSolution(const PE_PuzzleGrid& puzzle) {
  if (HasVariants(puzzle) || !DrawnRules(puzzle).UnknownFamily().empty()) return false;
  PE_PuzzleGrid solution = puzzle;
  solution.givens.fill(true);
  if (!KeepsItsRules(solution)) return false;
  PE_PuzzleGrid givens = puzzle.GetGridEmptiesRemoved();
  givens.givens.fill(true);
  Random random(kFirstSeed);
  for (int fill = 0; fill < kFills; ++fill) {
    FillSearch search(givens, random);
    for (long trial = 0; trial < kMostTrialsPerFill; ++trial) {
      if (search.GetState() != FillSearch::State::Searching) break;
      search.Step();
    }
    if (search.GetState() == FillSearch::State::Impossible) return false;
    if (search.GetState() != FillSearch::State::Filled) continue;
    PE_PuzzleGrid other = givens;
    other.cells = search.Digits();
    if (other.cells != puzzle.cells && KeepsItsRules(other) && KeepsTheClues(other, puzzle)) {
      return true;
    }
  }
  return false;
}

}  // namespace

Uniqueness JudgeUniqueness(const PE_PuzzleGrid& puzzle) {
  const PE_PuzzleGrid givens = puzzle.GetGridEmptiesRemoved();
  if (!givens.IsValidGrid()) return Uniqueness::Unknown;
  // The counter's rules are some of the puzzle's, so one solution under them is one under all.
  const std::optional<int> count = CountSolutionsUpToTwo(givens, kMostPositionsCounted);
  if (count == 0) return Uniqueness::Unknown;
  if (count == 1) return Uniqueness::One;
  if (count == 2 && CounterKnowsEveryRule(puzzle)) return Uniqueness::Several;
  return FindsAnotherSolution(puzzle) ? Uniqueness::Several : Uniqueness::Unknown;
}

}  // namespace lanternfold::generator
