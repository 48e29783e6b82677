#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "exact/problem.h"
#include "support/random.h"

namespace lanternfold::exact {

struct SearchLimits {
  std::size_t solutions = 2;
  // With fewer guesses than it needs, a search misses solutions; it never finds false ones.
  int guesses = std::numeric_limits<int>::max();
};

// Finds the ways to complete the givens by backtracking, trying digits in ascending order or, with
// `random`, in any. Of `problem.solution` it reads only the givens.
std::vector<Digits> FindSolutions(const Problem& problem, SearchLimits limits = {},
                                  Random* random = nullptr);

}  // namespace lanternfold::exact
