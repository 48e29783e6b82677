/*
 * Puts marks between neighbouring cells of a full grid, then takes away some that the analyser can
 * do without. Marks are tried one at a time in shuffled order, and each accepted removal is the
 * starting point for the next trial, so the order helps decide which marks survive.
 */
#include "editor/generator/removal/dots.h"

#include <algorithm>
#include <optional>

#include "editor/generator/removal/givens.h"
#include "editor/generator/shuffle_list.h"
#include "editor/workspace/edge_pairs.h"
#include "solving/geometry/units.h"
#include "solving/rules/edge.h"
#include "solving/rules/style_rules.h"
#include "support/debug_log.h"

namespace lanternfold::generator {
namespace {

using namespace solving;

constexpr int kPercentKeptUntried = 40;

std::vector<EdgeType> MarksThatFit(const StyleRules& style, int a, int b) {
  const auto fits = [&](Mark mark) { return PartnersOf(mark, a).Contains(b); };
  std::vector<EdgeType> marks;
  if (style.kropki && fits(Mark::Black)) marks.push_back(EdgeType::KropkiBlackDot);
  if (style.kropki && fits(Mark::White)) marks.push_back(EdgeType::KropkiWhiteDot);
  if (style.xv && fits(Mark::V)) marks.push_back(EdgeType::VEdge);
  if (style.xv && fits(Mark::X)) marks.push_back(EdgeType::XEdge);
  return marks;
}

// Each find is rotated to the front and shifts only pairs already passed, so the scan misses none.
// Finds end up in reverse: a, B, c, D with B and D beside givens becomes D, B, a, c.
void MoveDotsBesideGivensToFront(const PE_PuzzleGrid& grid, std::vector<EdgePair>& pairs) {
  for (auto pair = pairs.begin(); pair != pairs.end(); ++pair) {
    if (!grid.givens[pair->first] && !grid.givens[pair->second]) continue;
    DebugLog("Moving to front ", pair->first, " ", pair->second);
    std::rotate(pairs.begin(), pair, pair + 1);
  }
}

}  // namespace

bool HasPartialDots(const PE_PuzzleGrid& grid) {
  return grid.HasStyleConstraint("partial_kropki") || grid.HasStyleConstraint("partial_xv");
}

void PlaceDominoDots(PE_PuzzleGrid& grid, Random& random) {
  const StyleRules style(grid);
  for (CellIndex cell : CellSet::All()) {
    for (CellIndex neighbor : NeighborsOf(cell)) {
      // Two neighbours see each other, so without this test a pair would be marked twice.
      if (neighbor < cell) continue;
      const auto marks = MarksThatFit(style, grid.cells[cell], grid.cells[neighbor]);
      if (marks.empty()) continue;
      grid.AddEdgeType(kAllPositions[cell], kAllPositions[neighbor], random.Pick(marks));
    }
  }
}

Task RemoveDominoDotsFromBoard(Workbench& bench, PE_PuzzleGrid& grid, DotOrder order) {
  std::vector<EdgePair> pairs = GetEdgeDotPairs(grid);
  ShuffleList(pairs, bench.random);
  if (order == DotOrder::BesideGivensFirst) MoveDotsBesideGivensToFront(grid, pairs);

  for (const EdgePair& pair : pairs) {
    co_await Pause::EndOfFrame;
    // The draw runs from 0 to 99, so 40 values in 100 keep the mark; the frame is spent either
    // way.
    if (bench.random.Range(0, 100) < kPercentKeptUntried) continue;
    grid.RemoveEdge(pair.first, pair.second);
    if (const PE_AnalysisData data = bench.analyzer.AnalyzePuzzle(grid); data.completed) {
      grid.analysisData = data;
      bench.ShowPuzzle(grid);
    } else {
      // The failed verdict is dropped along with the trial, so the analysis record stays that of
      // the last accepted grid.
      grid.AddEdgeType(pair.first, pair.second, pair.type);
    }
  }
  if (grid.analysisData) UpdatePatternMatchData(grid);
}

}  // namespace lanternfold::generator
