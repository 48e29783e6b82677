/*
 * Strikes candidates that the variant rules exclude outright, one rule after another on the same
 * board, so a later rule sees what an earlier one removed. Thermometers and cages follow the
 * gates, the other rules the board's style.
 */
#include "analyser/pruning.h"

#include "solving/pruning.h"

namespace lanternfold::analyser {

using namespace solving;

void RemoveImpossibleNotesThermometer(Board& board) {
  for (const CellList& line : board.Rules().Thermometers()) {
    for (int i = 0; i < line.Count(); ++i) {
      board.Keep(line[i], ThermometerDigitsAt(i, line.Count()));
      const int digit = board.Digit(line[i]);
      if (digit == 0) continue;
      for (int j = 0; j < line.Count(); ++j) {
        // With 5 at index 2, the cells before it lose 5 to 9 and those after it 1 to 5.
        board.Remove(line[j], j < i ? DigitSet::AtLeast(digit) : DigitSet::AtMost(digit));
      }
    }
  }
}

void RemoveImpossibleNotes(Board& board, const Gates& gates) {
  const StyleRules& style = board.Style();
  if (style.nonConsecutive) RemoveImpossibleNotesNonConsecutive(board);
  if (gates.thermo) RemoveImpossibleNotesThermometer(board);
  if (style.arrow) RemoveImpossibleNotesArrow(board);
  if (gates.killerPruning) RemoveImpossibleNotesKiller(board);
  if (style.kropki) RemoveImpossibleNotesKropki(board);
  if (style.xv) RemoveImpossibleNotesXV(board);
}

}  // namespace lanternfold::analyser
