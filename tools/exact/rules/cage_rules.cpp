// Rules about cages and other groups of cells.

#include <algorithm>
#include <stdexcept>

#include "exact/rules/rule.h"

namespace lanternfold::exact {
namespace {

// Turns the board's cages, and its clone regions, into conditions. Each rule function walks the
// groups in board.Grid(), turns their positions into cells and hands these to the board with a
// named clue. Killer goes further: it gathers the cages whose sums are shown, then compares them
// with rows, columns, regions and bands to state the totals left over. CageRules hands out the
// table that ties each function to its key.
constexpr int kLeftoverSubtlety = 5;
constexpr std::size_t kMostLeftoverCells = 4;
constexpr int kWidestBand = 3;

// Accepts every digit, so a cage whose sum is hidden demands only that no digit repeats.
Next Anything(Walk) { return 0; }

Cells Without(Cells cells, const CellSet& unwanted) {
  std::erase_if(cells, [&](int cell) { return unwanted[cell]; });
  return cells;
}

// An area of whole units has a known total, so the cages inside it give away the total of its
// other cells, and cages that cover it the total of what sticks out. This follows from the rules
// and adds no demand; it is stated so that solvers can reason as players do.
void AddLeftovers(ProblemBuilder& board, const std::vector<Cells>& cages, const Clue& area) {
  const CellSet inArea = SetOf(area.cells);
  CellSet enclosed;
  CellSet covered;
  Cells outside;
  for (const Cells& cage : cages) {
    const Cells beyond = Without(cage, inArea);
    // The cage has no cell in the area and says nothing about it.
    if (beyond.size() == cage.size()) continue;
    // A cell shared by two cages would count twice and spoil the subtraction, so an overlap gives
    // up the whole area before anything is added.
    if ((covered & SetOf(cage)).any()) return;
    covered |= SetOf(cage);
    if (beyond.empty()) enclosed |= SetOf(cage);
    outside.insert(outside.end(), beyond.begin(), beyond.end());
  }
  // The condition binds only `cells`, while the clue also lists the cells of the area, which are
  // needed to deduce it. `needed` is a copy because it grows here.
  const auto addTotal = [&](const Cells& cells, Cells needed) {
    if (cells.empty() || cells.size() > kMostLeftoverCells) return;
    needed.insert(needed.end(), area.cells.begin(), area.cells.end());
    board.Add({"the cage totals of " + area.name, needed, kLeftoverSubtlety}, cells,
              {SumsTo, {board.SolutionSum(cells)}});
  };
  // If cages inside a row of nine hold seven cells with a total of 38, the other two must make 45
  // - 38 = 7.
  addTotal(Without(area.cells, enclosed), {});
  // What sticks out is known only if the cages cover the whole area: cages with a total of 52 over
  // a row of 45 leave 7 outside.
  if ((inArea & ~covered).none()) addTotal(outside, outside);
}

// Single units, and bands of neighbouring rows or columns.
std::vector<Clue> AreasOfWholeUnits(const ProblemBuilder& board) {
  std::vector<Clue> areas;
  const std::vector<Unit>& units = board.Units();
  for (int first = 0; first < std::ssize(units); ++first) {
    areas.push_back({units[first].name, units[first].cells});
    if (units[first].kind == Unit::Kind::Region) continue;
    // Relies on rows and columns each filling a block of Size() units. With size 9, a band from
    // unit 7 takes in unit 8 and stops at 9, where the columns begin.
    for (int last = first + 1; last < first + kWidestBand && last % board.Size() != 0; ++last) {
      const std::string lines = units[first].kind == Unit::Kind::Row ? "rows " : "columns ";
      Clue band = {lines + std::to_string(first % board.Size() + 1) + " to " +
                       std::to_string(last % board.Size() + 1),
                   areas.back().cells};
      // The band began as a copy of the last area added, so each one extends the one before it by
      // a single unit.
      band.cells.insert(band.cells.end(), units[last].cells.begin(), units[last].cells.end());
      areas.push_back(band);
    }
  }
  return areas;
}

void Killer(ProblemBuilder& board) {
  std::vector<Cells> summed;
  for (const Cage& cage : board.Grid().cages) {
    if (cage.IsEmpty()) continue;
    const Cells cells = board.CellsAt(cage.GetPositions());
    if (cage.hideSum) {
      board.AddWithoutRepeats(board.Mark("cage", cells), Anything);
      continue;
    }
    const int sum = cage.overrideNumber ? cage.num : board.SolutionSum(cells);
    board.AddWithoutRepeats(board.Mark(std::to_string(sum) + " cage", cells), {SumsTo, {sum}});
    // Cages with hidden sums never get here, so no leftover total rests on a number that the
    // player can't see.
    summed.push_back(cells);
  }
  for (const Clue& area : AreasOfWholeUnits(board)) AddLeftovers(board, summed, area);
}

void Zone(ProblemBuilder& board) {
  for (const Cage& cage : board.Grid().cages) {
    if (cage.IsEmpty() || cage.hideSum) continue;
    // The mask holds a digit once however often it is written: 337 asks for a 3 and a 7, not for
    // two 3s.
    const Mask shown = DigitsIn(std::to_string(board.Grid().GetCageZoneValue(cage)));
    board.Add(board.Mark("cage", board.CellsAt(cage.GetPositions())), {Includes, {shown}});
  }
}

void RoundOff(ProblemBuilder& board) {
  // The first digit counts tens and the second rounds it: 4 and 5 give 50, 4 and 3 give 40.
  const auto roundsTo =
      +[](Tuple d, Numbers shown) { return (d[0] + (d[1] >= 5)) * 10 == shown[0]; };
  for (const Cage& cage : board.Grid().cages) {
    if (cage.GetNumCells() != 2 || cage.hideSum) continue;
    Cells cells = board.CellsAt(cage.GetPositions());
    // The condition depends on order, so the lower-numbered cell must supply the tens however the
    // cage was drawn.
    std::sort(cells.begin(), cells.end());
    board.Add(board.Mark("cage", cells), {roundsTo, {board.Grid().GetCageRoundOffValue(cage)}});
  }
}

// The board shades the cages of this style.
void ExtraRegions(ProblemBuilder& board) {
  for (const Cage& cage : board.Grid().cages) {
    if (cage.IsEmpty()) continue;
    const Cells cells = board.CellsAt(cage.GetPositions());
    board.AddRegion(board.Mark("shaded region", cells).name, cells);
  }
}

void Clones(ProblemBuilder& board) {
  for (const auto& [index, regions] : board.Grid().clones) {
    // The first region of a group is the model for the others, which makes them all equal without
    // comparing every two.
    const Cells model = board.CellsAt(regions.front().positions);
    for (const Clone& region : std::span(regions).subspan(1)) {
      const Cells copy = board.CellsAt(region.positions);
      // Cells are matched by their place in the list. A longer copy would read past the end of the
      // model, and a shorter one would leave cells unmatched.
      if (copy.size() != model.size()) throw std::invalid_argument("clones differ in size");
      for (std::size_t place = 0; place < copy.size(); ++place) {
        board.Add(board.Span("clone match", {model[place], copy[place]}), AreEqual);
      }
    }
  }
}

constexpr Rule kRules[] = {
    {"killer", Killer}, {"zone", Zone}, {"round_off", RoundOff}, {"extra_regions", ExtraRegions},
    {"clone", Clones},
};

}  // namespace

std::span<const Rule> CageRules() { return kRules; }

}  // namespace lanternfold::exact
