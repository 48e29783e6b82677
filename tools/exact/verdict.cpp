/*
 * Judges a puzzle twice over: the stored solution is held against the rules, and an independent
 * search counts the ways to complete the givens.
 */
#include "exact/verdict.h"

#include "exact/rules.h"
#include "exact/search.h"

namespace lanternfold::exact {

std::string Verdict::ToString() const {
  if (!breach.empty()) return breach;
  return solutions == 1 ? "sound" : solutions == 0 ? "no solution" : "several solutions";
}

Verdict Verify(const PuzzleGrid& grid) {
  const Problem problem = ProblemOf(grid);
  // The default limits stop the search at two solutions, which is enough to tell one from several.
  return {FindBreach(problem), static_cast<int>(FindSolutions(problem).size())};
}

std::string FindBreach(const Problem& problem) {
  Masks solution{};
  for (int cell = 0; cell < problem.CellCount(); ++cell) {
    solution[cell] = Bit(problem.solution[cell]);
    for (int earlier = 0; earlier < cell; ++earlier) {
      if (problem.peers[cell][earlier] && solution[cell] == solution[earlier]) {
        return problem.NameOf(cell) + " repeats " + problem.NameOf(earlier);
      }
    }
  }
  for (const Constraint& constraint : problem.constraints) {
    // Each mask holds a single digit here, so a contradiction while narrowing means that the
    // solution itself breaks the clue.
    if (!constraint.diagram->Narrow(constraint.cells, solution)) {
      return "the solution breaks " + constraint.name;
    }
  }
  return "";
}

bool NeedsItsVariant(const PuzzleGrid& grid) {
  return FindSolutions(ClassicProblemOf(grid)).size() > 1;
}

}  // namespace lanternfold::exact
