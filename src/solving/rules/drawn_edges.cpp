#include "solving/rules/drawn_edges.h"

#include "solving/rules/style_rules.h"

namespace lanternfold::solving {
namespace {

Edge ExplicitEdge(EdgeType type) {
  Edge edge{.black = type == EdgeType::KropkiBlackDot,
            .white = type == EdgeType::KropkiWhiteDot,
            .x = type == EdgeType::XEdge,
            .v = type == EdgeType::VEdge};
  edge.foreign = edge.IsBare() && type != EdgeType::KropkiEmpty;
  return edge;
}

}  // namespace

DrawnEdges::DrawnEdges(const PE_PuzzleGrid& grid)
    : grid_(grid),
      showsDots_(IsPresentedWith(grid, "kropki")),
      showsXV_(IsPresentedWith(grid, "xv")) {
  for (const char* constraint :
       {"kropki", "partial_kropki", "negative_kropki", "xv", "partial_xv", "negative_xv"}) {
    if (IsPresentedWith(grid, constraint)) grid_.variants.push_back(constraint);
  }
}

Edge DrawnEdges::Between(CellIndex a, CellIndex b) const {
  const GridPosition from = GridPosition::FromIndex(a);
  const GridPosition to = GridPosition::FromIndex(b);
  const auto explicitType = grid_.overrideEdgeTypes.Find(from, to);
  return explicitType ? ExplicitEdge(*explicitType) : DerivedBetween(from, to);
}

Edge DrawnEdges::DerivedBetween(GridPosition a, GridPosition b) const {
  // The grid's queries look styles up by name, so they are asked only where the digits fit.
  const auto fits = [&](Mark mark) {
    return PartnersOf(mark, grid_.cells[a]).Contains(grid_.cells[b]);
  };
  Edge edge{.black = showsDots_ && fits(Mark::Black) && grid_.HasKropkiBlackConnection(a, b),
            .white = showsDots_ && fits(Mark::White) && grid_.HasKropkiWhiteConnection(a, b),
            .x = showsXV_ && fits(Mark::X) && grid_.HasXEdgeConnection(a, b),
            .v = showsXV_ && fits(Mark::V) && grid_.HasVEdgeConnection(a, b)};
  // A partial variant can switch off the very mark to which the tie-break gave a 2-3 pair.
  edge.foreign = edge.IsBare() && fits(Mark::White) && fits(Mark::V);
  return edge;
}

}  // namespace lanternfold::solving
