#include "solving/patterns/confinement.h"

namespace lanternfold::solving {

CellSet ConsecutiveRivalsOf(const Board& board, int digit, CellSet places) {
  CellSet rivals = board.PlacesOfAny(DigitSet::Of(digit).Adjacent());
  for (CellIndex cell : places) rivals &= NeighborSetOf(cell) | CellSet::Of(cell);
  return rivals;
}

std::optional<ForcedPartner> FindForcedPartner(const Board& board, int digit, CellSet places,
                                               Mark mark) {
  const DigitSet partner = PartnersOf(mark, digit).Without(digit);
  if (!partner.IsSingle()) return std::nullopt;
  const RuleTables& rules = board.Rules();
  for (CellIndex place : places) {
    if (rules.JoinedTo(place, mark).IsEmpty()) return std::nullopt;
  }
  // Whichever place takes the digit, all cells joined to it take the partner. So a place needs only
  // one of its joined cells on the list, and a shorter list is seen by more cells.
  for (CellIndex place : places) {
    for (CellIndex across : rules.JoinedTo(place, mark)) {
      CellList connected{across};
      for (CellIndex other : places.Without(place)) connected.AddAll(rules.JoinedTo(other, mark));
      const CellSet holders = CellSet::From(connected);
      const CellSet losers = (rules.SeenByAll(holders) & board.PlacesOfAny(partner)) - holders;
      if (losers) return {{partner.Lowest(), connected, rules.InSightOrder(across, losers)}};
    }
  }
  return std::nullopt;
}

}  // namespace lanternfold::solving
