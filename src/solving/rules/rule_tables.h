#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/puzzle/cell_set.h"
#include "model/solver_grid/restrictions.h"
#include "solving/geometry/short_list.h"
#include "solving/geometry/units.h"
#include "solving/rules/edge.h"
#include "solving/rules/style_rules.h"

namespace lanternfold::solving {

struct CageRule {
  CellList cells;  // In stored order.
  CellSet cellSet;
  int sum = 0;
  bool sumShown = false;  // False when the cage shows no number, or one that is not its sum.

  // The cell by which sentences name the cage.
  CellIndex TopLeft() const { return cellSet.First(); }
};

// Which lines join the group of a renban line, whose cells are then judged as one renban.
enum class RenbanJoin {
  Connected,  // Every line that a chain of shared cells leads to.
  // One walk over the lines in order: a line that touches the group only through a line listed
  // after it stays out.
  InOneWalk,
};

struct ArrowRule {
  CellIndex bulb = 0;
  CellList shaft;  // In line order, never empty.
};

// Everything about a puzzle that stays fixed while it is solved, tabled once per solver call.
// Lines and cages that cannot be reasoned about (a cell off the board, an arrow without a shaft, a
// serial killer's cages) are left out. Lines are tabled whatever the style: callers ask Style().
class RuleTables {
 public:
  explicit RuleTables(const PE_PuzzleGrid& grid);

  const StyleRules& Style() const { return style_; }

  // The cells that cannot hold the same digit as `cell`, and `cell` itself. Only queens care about
  // `digit`: their nines also see along the diagonals.
  CellSet Sight(CellIndex cell, int digit = 0) const {
    return style_.queen ? restrictions_.Seen(cell, digit) : sight_[cell];
  }
  // The cells in the sight of every one of `cells`.
  CellSet SeenByAll(CellSet cells, int digit = 0) const;
  bool AllSeeEachOther(CellSet cells) const { return cells.IsSubsetOf(SeenByAll(cells)); }
  // Those of `cells` that `viewer` sees, in the order sentences name them: its box, the rest of its
  // row and column, knight moves, king moves, diagonals, cage mates.
  CellList InSightOrder(CellIndex viewer, CellSet cells, int digit = 0) const;

  // The two cells must be neighbours.
  Edge EdgeBetween(CellIndex a, CellIndex b) const { return edges_[EdgeSlot(a, b)]; }
  // The neighbours that `mark` joins to `cell`.
  NeighborList JoinedTo(CellIndex cell, Mark mark) const;

  const std::vector<CageRule>& Cages() const { return cages_; }
  // The first cage that holds `cell`, or null.
  const CageRule* CageAt(CellIndex cell) const {
    return cageAt_[cell] == kNoCage ? nullptr : &cages_[cageAt_[cell]];
  }
  // The cells of all cages that share a cell with another cage.
  CellSet OverlappingCageCells() const { return overlappingCageCells_; }

  const std::vector<CellList>& Thermometers() const { return thermometers_; }
  const std::vector<ArrowRule>& Arrows() const { return arrows_; }
  const std::vector<CellList>& Palindromes() const { return palindromes_; }
  // For each renban line, its cells followed by those of the lines that join it.
  const std::vector<CellList>& RenbanGroups(RenbanJoin join) const {
    return renbanGroups_[static_cast<int>(join)];
  }

 private:
  static constexpr int kNoCage = -1;

  // Each cell owns the edge below it and the edge to its right.
  static constexpr int EdgeSlot(CellIndex a, CellIndex b) {
    return 2 * std::min(a, b) + (a - b == 1 || b - a == 1 ? 1 : 0);
  }

  // Marks a grid whose unusable cages are gone.
  struct Usable {};
  RuleTables(const PE_PuzzleGrid& grid, Usable);

  void TableCages(const PE_PuzzleGrid& grid);
  void TableEdges(const PE_PuzzleGrid& grid);
  void TableLines(const PE_PuzzleGrid& grid);

  StyleRules style_;
  Restrictions restrictions_;
  std::array<CellSet, kCellCount> sight_;
  std::array<Edge, 2 * kCellCount> edges_;
  std::array<int, kCellCount> cageAt_;
  CellSet overlappingCageCells_;
  std::vector<CageRule> cages_;
  std::vector<CellList> thermometers_;
  std::vector<ArrowRule> arrows_;
  std::vector<CellList> palindromes_;
  std::array<std::vector<CellList>, 2> renbanGroups_;  // By RenbanJoin.
};

// The lines of one family in list order, without the empty ones and those that leave the board.
std::vector<CellList> LinesOnBoard(const PE_PuzzleGrid& grid, std::string_view family);

}  // namespace lanternfold::solving
