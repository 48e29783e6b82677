#include "analyser/techniques/techniques.h"
#include "solving/patterns/hidden_sets.h"

namespace lanternfold::analyser {

using namespace solving;

namespace {

using UnitCells = ShortList<kGridSize>;

// Cells whose candidates all lie within `digits`, in the order in which they joined.
struct NakedGroup {
  DigitSet digits;
  UnitCells cells;
};

// Every union of at most `maxDigits` digits over the candidates of some cells. The groups grow a
// cell at a time, pass by pass, which fixes their order and the order of their cells.
class NakedGroups {
 public:
  NakedGroups(const Board& board, CellSet cells, int maxDigits) {
    for (CellIndex cell : cells) Join(cell, board.Notes(cell), {});
    while (Grow(board, cells, maxDigits)) {
    }
  }

  auto begin() const { return groups_.begin(); }
  auto end() const { return groups_.end(); }

 private:
  bool Grow(const Board& board, CellSet cells, int maxDigits) {
    bool grew = false;
    for (size_t i = 0, earlierGroups = groups_.size(); i < earlierGroups; ++i) {
      for (CellIndex cell : cells - CellSet::From(groups_[i].cells)) {
        const DigitSet digits = groups_[i].digits | board.Notes(cell);
        if (digits.Count() <= maxDigits) grew |= Join(cell, digits, groups_[i].cells);
      }
    }
    return grew;
  }

  // Adds `cell` to the group of `digits`, which starts from `founders` when it is new.
  bool Join(CellIndex cell, DigitSet digits, UnitCells founders) {
    for (NakedGroup& group : groups_) {
      if (group.digits != digits) continue;
      if (group.cells.Contains(cell)) return false;
      group.cells.Add(cell);
      return true;
    }
    founders.Add(cell);
    groups_.push_back({digits, founders});
    return true;
  }

  std::vector<NakedGroup> groups_;
};

CellSet OpenCellsWithAtMost(const Board& board, int candidates) {
  CellSet cells;
  for (CellIndex cell : board.OpenCells()) {
    if (board.Notes(cell).Count() <= candidates) cells.Add(cell);
  }
  return cells;
}

}  // namespace

bool HiddenSets(SolveState& state, UnitKind kind, int setSize) {
  for (Unit unit : UnitsOf(kind)) {
    const DigitSet digits = FindHiddenNumbers(state.board, unit, setSize);
    if (!digits) continue;
    const CellList cells = HiddenSetCells(state.board, unit, digits);
    state.board.Keep(CellSet::From(cells), digits);
    state.Say("Hidden ", SetWord(setSize), " (", UnitTitle(kind), "): ", digits, " pair at ", cells,
              " in ", unit, ".");
    return true;
  }
  return false;
}

bool NakedSets(SolveState& state, UnitKind kind, int setSize) {
  const CellSet smallCells = OpenCellsWithAtMost(state.board, setSize);
  for (Unit unit : UnitsOf(kind)) {
    const CellSet cells = smallCells & GetUnitPositions(unit);
    if (cells.Count() <= setSize) continue;
    for (const NakedGroup& group : NakedGroups(state.board, cells, setSize)) {
      if (group.cells.Count() != setSize || group.digits.Count() != setSize) continue;
      if (!state.board.Remove(cells - CellSet::From(group.cells), group.digits)) continue;
      state.Say(setSize, " Naked ", SetWord(setSize), " (", UnitTitle(kind), "): ", group.digits,
                " pair at ", CellList::From(group.cells), " in ", unit, ".");
      return true;
    }
  }
  return false;
}

}  // namespace lanternfold::analyser
