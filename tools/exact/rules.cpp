/*
 * Selects the rules in force for a grid and lets each add its clues to a builder, which then
 * yields the problem. RulesOf lists keys through the same selection, so the two agree.
 */
#include "exact/rules.h"

#include <utility>

#include "exact/rules/rule.h"

namespace lanternfold::exact {
namespace {

std::vector<Rule> RulesInForce(const PuzzleGrid& grid) {
  std::vector<Rule> rules;
  for (auto family : {GridRules, CageRules, LineRules, MarkRules, EdgeRules, OutsideRules}) {
    for (const Rule& rule : family()) {
      // A rule's own test, when it has one, replaces the lookup of its key.
      if (rule.holds != nullptr ? rule.holds(grid) : grid.HasStyleConstraint(rule.key)) {
        rules.push_back(rule);
      }
    }
  }
  return rules;
}

}  // namespace

Problem ProblemOf(const PuzzleGrid& grid) {
  ProblemBuilder builder(grid);
  for (const Rule& rule : RulesInForce(grid)) rule.add(builder);
  return std::move(builder).Build();
}

Problem ClassicProblemOf(const PuzzleGrid& grid) {
  PuzzleGrid classic = grid;
  auto& regions = classic.cellContainers;
  if (!grid.HasStyleConstraint("irregular")) {
    // Only the boxes at the end stay: with 11 containers on a 9 by 9 grid, the first 2 go.
    regions.erase(regions.begin(), regions.end() - grid.GetGridSize());
  }
  return ProblemBuilder(classic).Build();
}

std::vector<std::string_view> RulesOf(const PuzzleGrid& grid) {
  std::vector<std::string_view> keys;
  for (const Rule& rule : RulesInForce(grid)) keys.push_back(rule.key);
  return keys;
}

}  // namespace lanternfold::exact
