/*
 * Walks the marks cell by cell and skips those whose second cell was walked before, since they
 * were listed from there.
 */
#include "editor/workspace/edge_pairs.h"

namespace lanternfold {

std::vector<EdgePair> GetEdgeDotPairs(const PE_PuzzleGrid& grid) {
  std::vector<EdgePair> pairs;
  CellSet walked;
  for (const auto& [first, marks] : grid.overrideEdgeTypes) {
    walked.Add(first);
    for (const auto& [second, type] : marks) {
      if (!walked.Contains(second)) pairs.push_back({first, second, type});
    }
  }
  return pairs;
}

}  // namespace lanternfold
