/*
 * Tightens the candidates along thermometers by passing the lowest or highest candidate of one
 * cell on to the next. The helpers fill step.cells and hand the step to ApplyStep until one
 * attempt succeeds. The Apply functions remove candidates through CarryBound and word the result
 * only when hints are wanted. The caller must choose step.bound first, since the helpers never set
 * it.
 */
#include "hints/solver/techniques/thermometers.h"

#include "hints/solver/techniques/wording.h"
#include "support/debug_log.h"

namespace lanternfold::hints {

using namespace solving;

namespace {

int Extreme(DigitSet notes, Bound bound) {
  return bound == Bound::Min ? notes.Lowest() : notes.Highest();
}

// Removes from `target` what lies less than `gap` beyond the extreme candidate of `source`. A known
// source has no candidates, and bounds nothing here.
DigitSet CarryBound(Board& board, CellIndex source, CellIndex target, Bound bound, int gap) {
  if (!board.Notes(source)) return {};
  // With 3 and 5 in the source and a gap of 1, Min leaves the target 4 and above, and Max leaves
  // it 4 and below.
  const int extreme = Extreme(board.Notes(source), bound);
  return board.Keep(target, bound == Bound::Min ? DigitSet::AtLeast(extreme + gap)
                                                : DigitSet::AtMost(extreme - gap));
}

// "r1c1 has a minimum value of 3".
std::string BoundClause(const Board& board, CellIndex source, Bound bound) {
  return Sentence(Named(source), " has a ", BoundWord(bound), " value of ",
                  Extreme(board.Notes(source), bound));
}

}  // namespace

bool ThermoMinMaxHelper(Board& board, Step& step) {
  for (const CellList& thermometer : board.Rules().Thermometers()) {
    step.cells = thermometer;
    if (ApplyStep(board, step)) return true;
  }
  return false;
}

bool ApplyThermoMinMax(Board& board, const Step& step, Hints* hints) {
  const CellList walk = step.bound == Bound::Min ? step.cells : step.cells.Reversed();
  bool changed = false;
  std::string clauses;
  for (int i = 0; i + 1 < walk.Count(); ++i) {
    const CellIndex source = walk[i];
    const CellIndex target = walk[i + 1];
    // Digits on a thermometer rise by at least 1, and neighbours in a non-consecutive puzzle
    // cannot differ by exactly 1, so the smallest rise between them is 2.
    const int gap = board.Style().nonConsecutive && AreNeighbors(source, target) ? 2 : 1;
    // The board changes at once, so the next pair reads the trimmed target as its source. Under
    // Min with gaps of 1, a first cell whose lowest candidate is 2 holds the second to at least 3
    // and the third to at least 4.
    const DigitSet removed = CarryBound(board, source, target, step.bound, gap);
    if (!removed) continue;
    changed = true;
    // The walk goes on without hints, because the later pairs still need their removals.
    if (hints == nullptr) continue;
    clauses += Sentence(" ", BoundClause(board, source, step.bound), " removing ", removed,
                        " from ", Named(target), ".");
  }
  return changed && Say(hints, "Increasing Thermos (", BoundTitle(step.bound), "):", clauses);
}

bool NonConsecutiveThermoMinMaxHelper(Board& board, Step& step) {
  if (!board.Style().thermo || !board.Style().nonConsecutive) return false;
  for (const CellList& thermometer : board.Rules().Thermometers()) {
    for (int i = 0; i + 1 < thermometer.Count(); ++i) {
      const CellList rising{thermometer[i], thermometer[i + 1]};
      step.cells = step.bound == Bound::Min ? rising : rising.Reversed();
      if (ApplyStep(board, step)) return true;
    }
  }
  return false;
}

bool ApplyNonConsecutiveThermoMinMax(Board& board, const Step& step, Hints* hints) {
  const CellIndex source = step.cells[0];
  const CellIndex target = step.cells[1];
  if (!AreNeighbors(source, target)) return false;
  const DigitSet removed = CarryBound(board, source, target, step.bound, 2);
  if (!removed) return false;
  if (hints == nullptr) return true;

  Say(hints, "Non-Consecutive Increasing Thermos (", BoundTitle(step.bound),
      "): ", BoundClause(board, source, step.bound), " which removes ", removed, " from ",
      Named(target), ".");
  // Say has just added a sentence, so back() has something to return. The exit for null hints must
  // stay ahead of this line.
  DebugLog(hints->back());
  return true;
}

}  // namespace lanternfold::hints
