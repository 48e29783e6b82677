/*
 * Turns a puzzle grid into the tables that the solvers query: sight, cages, edge marks and lines.
 * The public constructor drops unusable cages from a copy of the grid and hands that copy to the
 * private one, which fills the tables. TableCages relies on this filter, while lines are checked
 * as they are read. The queries afterwards only combine what was tabled.
 */
#include "solving/rules/rule_tables.h"

#include <algorithm>
#include <optional>

#include "model/solver_grid/pe_puzzle_grid.h"
#include "solving/rules/drawn_edges.h"

namespace lanternfold::solving {
namespace {

std::optional<CellList> CellsOnBoard(const std::vector<GridPosition>& positions) {
  // One position off the grid spoils the whole list, as does an empty or overlong list; no partial
  // result is returned.
  if (positions.empty() || positions.size() > kCellCount) return std::nullopt;
  CellList cells;
  for (GridPosition position : positions) {
    if (!position.IsOnStandardGrid()) return std::nullopt;
    cells.Add(position.Index());
  }
  return cells;
}

// A sum over a list that names a cell twice has no agreed meaning.
bool RepeatsCell(const CellList& cells) { return CellSet::From(cells).Count() != cells.Count(); }

PE_PuzzleGrid WithUsableCages(PE_PuzzleGrid grid) {
  const auto isUnusable = [](const Cage& cage) {
    const auto cells = CellsOnBoard(cage.GetPositions());
    return !cells || RepeatsCell(*cells);
  };
  if (StyleMentions(grid, "serial_killer")) grid.cages.clear();
  if (std::any_of(grid.cages.begin(), grid.cages.end(), isUnusable)) {
    std::erase_if(grid.cages.Edit(), isUnusable);
  }
  return grid;
}

CellList ConnectedRenbanCells(const CellList& line, const std::vector<CellList>& lines,
                              RenbanJoin join) {
  CellList group;
  for (CellIndex cell : line) group.AddOnce(cell);
  // Repeats until a pass adds nothing. If A touches B, B touches C and the lines are stored as C,
  // B, A, the first pass from A gains only B and the second gains C. InOneWalk stops after the
  // first, so its result depends on the stored order.
  for (int sizeBefore = 0; sizeBefore != group.Count();) {
    sizeBefore = group.Count();
    for (const CellList& other : lines) {
      if (!CellSet::From(other).Intersects(CellSet::From(group))) continue;
      for (CellIndex cell : other) group.AddOnce(cell);
    }
    if (join == RenbanJoin::InOneWalk) break;
  }
  return group;
}

}  // namespace

// The filtered copy is a temporary that ends with this call, so whatever the tables need from it
// must be copied.
RuleTables::RuleTables(const PE_PuzzleGrid& grid) : RuleTables(WithUsableCages(grid), Usable{}) {}

RuleTables::RuleTables(const PE_PuzzleGrid& grid, Usable) : style_(grid), restrictions_(grid) {
  for (CellIndex cell = 0; cell < kCellCount; ++cell) sight_[cell] = restrictions_.Seen(cell, 0);
  TableCages(grid);
  TableEdges(grid);
  TableLines(grid);
}

CellSet RuleTables::SeenByAll(CellSet cells, int digit) const {
  // With no viewers the whole board is returned. Callers that may have an empty set must handle it
  // first, as FindCageOverlap does.
  CellSet seen = CellSet::All();
  for (CellIndex cell : cells) seen &= Sight(cell, digit);
  return seen;
}

CellList RuleTables::InSightOrder(CellIndex viewer, CellSet cells, int digit) const {
  // Cells that the viewer does not see are dropped, not put last.
  cells &= Sight(viewer, digit);
  if (cells.Count() < 2) return CellList::From(cells);
  CellList ordered;
  for (GridPosition position : restrictions_.SeenInOrder(viewer, digit)) {
    if (cells.Contains(position)) ordered.Add(position.Index());
  }
  return ordered;
}

NeighborList RuleTables::JoinedTo(CellIndex cell, Mark mark) const {
  NeighborList joined;
  for (CellIndex neighbor : NeighborsOf(cell)) {
    if (EdgeBetween(cell, neighbor).Has(mark)) joined.Add(neighbor);
  }
  return joined;
}

void RuleTables::TableCages(const PE_PuzzleGrid& grid) {
  // Filled before the early return, so that a grid without cages reads as having none at every
  // cell.
  cageAt_.fill(kNoCage);
  if (grid.cages.empty()) return;
  // Under these constraints no cage counts as showing its sum, yet the sum itself is still tabled.
  const bool numbersAreSums = !IsPresentedWith(grid, "zone") && !IsPresentedWith(grid, "round_off");

  CellSet sharedCells;
  for (const Cage& cage : grid.cages) {
    // Dereferenced without a test because WithUsableCages has already removed every cage for which
    // this fails.
    const CellList cells = *CellsOnBoard(cage.GetPositions());
    for (CellIndex cell : cells) {
      if (cageAt_[cell] == kNoCage) {
        // The cage is appended only after this loop, so the current size is its index. In a shared
        // cell the first cage stays.
        cageAt_[cell] = static_cast<int>(cages_.size());
      } else {
        sharedCells.Add(cell);
      }
    }
    const int sum = grid.GetCageSum(cage);
    // An overriding number counts as the sum only when it equals it: for a cage of 15, an override
    // of 15 shows the sum and one of 12 does not.
    const bool sumShown =
        numbersAreSums && !cage.hideSum && (!cage.overrideNumber || cage.num == sum);
    cages_.push_back({cells, CellSet::From(cells), sum, sumShown});
  }
  // Needs its own pass, since an earlier cage may turn out to overlap only when a later one is
  // read. All cells of such a cage are marked, not just the shared ones.
  for (const CageRule& cage : cages_) {
    if (cage.cellSet.Intersects(sharedCells)) overlappingCageCells_ |= cage.cellSet;
  }
}

void RuleTables::TableEdges(const PE_PuzzleGrid& grid) {
  if (!style_.kropki && !style_.xv) return;
  const DrawnEdges drawn(grid);
  for (CellIndex cell = 0; cell < kCellCount; ++cell) {
    for (CellIndex neighbor : NeighborsOf(cell)) {
      // Neighbours meet from both sides; each edge is drawn once, from the lower index.
      if (neighbor > cell) edges_[EdgeSlot(cell, neighbor)] = drawn.Between(cell, neighbor);
    }
  }
}

void RuleTables::TableLines(const PE_PuzzleGrid& grid) {
  thermometers_ = LinesOnBoard(grid, kThermoFamily);
  palindromes_ = LinesOnBoard(grid, "palindrome");
  for (const CellList& line : LinesOnBoard(grid, kArrowFamily)) {
    // The first cell is the bulb, and at least one more must remain as the shaft.
    if (line.Count() >= 2 && !RepeatsCell(line)) arrows_.push_back({line[0], line.WithoutIndex(0)});
  }
  const std::vector<CellList> renbans = LinesOnBoard(grid, "renban");
  for (const RenbanJoin join : {RenbanJoin::Connected, RenbanJoin::InOneWalk}) {
    for (const CellList& line : renbans) {
      // Each line adds a group of its own, so two connected lines give the same cells twice, each
      // time starting with its own line. Pruning then walks them twice, which can remove more than
      // a single walk.
      renbanGroups_[static_cast<int>(join)].push_back(ConnectedRenbanCells(line, renbans, join));
    }
  }
}

std::vector<CellList> LinesOnBoard(const PE_PuzzleGrid& grid, std::string_view family) {
  std::vector<CellList> lines;
  for (const Line& line : grid.GetLines(family)) {
    // An unusable line is left out and the others stay. A line kept here may still name a cell
    // twice; TableLines settles that for arrows and renbans.
    if (const auto cells = CellsOnBoard(line.GetPositions())) lines.push_back(*cells);
  }
  return lines;
}

}  // namespace lanternfold::solving
