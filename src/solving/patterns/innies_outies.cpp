/*
 * Compares the 45 that each unit adds up to with the totals of the cages in a group of units, and
 * gives the open cells left over with their sum. Innies are what the cages inside the group leave
 * uncovered; outies are what the cages covering its open cells add beyond it. Both work on sets
 * first and put the result in reading order only at the end.
 */
#include "solving/patterns/innies_outies.h"

namespace lanternfold::solving {
namespace {

// The cells of `wanted` in the order in which a walk over `starts`, unit by unit, meets them or
// their cages.
CellList AsMet(const Board& board, UnitGroup group, CellSet starts, CellSet wanted) {
  CellList cells;
  for (int number : group.Numbers()) {
    for (CellIndex cell : GetUnitPositions({group.first.kind, number}) & starts) {
      const CageRule* cage = board.Rules().CageAt(cell);
      cells.AddAll(Among(cage != nullptr ? cage->cells : CellList{cell}, wanted));
      // The whole cage leaves `wanted` at its first met cell; otherwise its later cells would add
      // the same cells again.
      wanted -= cage != nullptr ? cage->cellSet : CellSet::Of(cell);
    }
  }
  return cells;
}

bool ActLikeCage(const Board& board, CellSet cells, int maxCells) {
  return cells && cells.Count() <= maxCells && board.Rules().AllSeeEachOther(cells);
}

}  // namespace

CellSet UnitGroup::Cells() const {
  CellSet cells;
  for (int number : Numbers()) cells |= GetUnitPositions({first.kind, number});
  return cells;
}

std::optional<Remainder> FindInnies(const Board& board, UnitGroup group, int maxCells,
                                    HiddenTotals hiddenTotals) {
  const CellSet region = group.Cells();
  // Overlapping cages would count the digits of their shared cells more than once.
  if (region & board.Rules().OverlappingCageCells()) return std::nullopt;

  CellSet covered;
  int coveredSum = 0;
  for (CellSet rest = region & board.OpenCells(); rest;) {
    const CageRule* cage = board.Rules().CageAt(rest.First());
    // Dropping the whole cage here means it is judged and counted once, however many open cells it
    // has.
    rest = cage != nullptr ? rest - cage->cellSet : rest.Without(rest.First());
    // An open cell beyond the group makes the cage's share inside unknown, so its open cells in
    // the group stay innies. This comes before the test for a hidden total, which therefore
    // concerns inside cages only.
    if (cage == nullptr || (cage->cellSet - region).Intersects(board.OpenCells())) continue;
    if (!cage->sumShown && hiddenTotals == HiddenTotals::PassOver) return std::nullopt;
    covered |= cage->cellSet;
    coveredSum += cage->sum;
  }

  const CellSet innies = (region - covered) & board.OpenCells();
  if (!ActLikeCage(board, innies, maxCells)) return std::nullopt;
  // For one unit with inside cages totalling 30, a known 4 of theirs outside and uncovered known
  // digits adding up to 6, this gives 30 - 4 + 6 = 32, and the innies sum to 13.
  const int accounted =
      coveredSum - board.SumOfDigitsIn(covered - region) + board.SumOfDigitsIn(region - covered);
  return Remainder{AsMet(board, group, region, innies), kUnitSum * group.count - accounted};
}

std::optional<Remainder> FindOuties(const Board& board, UnitGroup group, int maxCells) {
  const CellSet region = group.Cells();
  if (region & board.Rules().OverlappingCageCells()) return std::nullopt;

  const CellSet openInside = region & board.OpenCells();
  CellSet covered;
  int coveredSum = 0;
  while (const CellSet rest = openInside - covered) {
    const CageRule* cage = board.Rules().CageAt(rest.First());
    if (cage == nullptr || !cage->sumShown) return std::nullopt;
    covered |= cage->cellSet;
    coveredSum += cage->sum;
  }

  const CellSet outies = (covered - region) & board.OpenCells();
  if (!ActLikeCage(board, outies, maxCells)) return std::nullopt;
  const CellSet knownOuties = covered - region - outies;
  // With one unit, covering cages of 52, uncovered known digits of 5 and known outies of 3, the
  // total is 54 and the open outies sum to 9.
  const int total =
      coveredSum + board.SumOfDigitsIn(region - covered) - board.SumOfDigitsIn(knownOuties);
  return Remainder{AsMet(board, group, openInside, outies), total - kUnitSum * group.count,
                   knownOuties};
}

}  // namespace lanternfold::solving
