/*
 * Tightens candidates along thermometers, arrows and equal sum lines by comparing the lowest and
 * highest values that cells or groups of cells can reach. Each search walks its lines in order,
 * makes the first removal it finds, reports it and returns true; false means that nothing changed.
 * Longer chains of reasoning therefore come from calling the searches again on the updated board.
 * SumRange supplies the totals for arrows, while equal sum lines take theirs from the line data
 * kept in the solve state.
 */
#include "analyser/techniques/techniques.h"

namespace lanternfold::analyser {

using namespace solving;

namespace {

constexpr Bound Opposite(Bound bound) { return bound == Bound::Min ? Bound::Max : Bound::Min; }

// The digits that respect `limit` as their floor (Min) or their ceiling (Max).
constexpr DigitSet Within(Bound bound, int limit) {
  return bound == Bound::Min ? DigitSet::AtLeast(limit) : DigitSet::AtMost(limit);
}

// Both totals are fixed at construction, so a range taken before a change still describes the
// board that led to it when the sentence is written.
struct SumRange {
  SumRange(const Board& board, const CellList& cells)
      : least(GetMinMaxSumRestricted(board, cells, Bound::Min)),
        greatest(GetMinMaxSumRestricted(board, cells, Bound::Max)) {}

  int least;
  int greatest;
};

bool PlaceBulbIfDecided(SolveState& state, const ArrowRule& arrow) {
  // A copy, so that the result still tells whether the bulb was decided after Place has changed
  // the cell.
  const DigitSet notes = state.board.Notes(arrow.bulb);
  if (notes.IsSingle()) state.Place(arrow.bulb, notes.Lowest(), "ArrowBulb");
  return notes.IsSingle();
}

std::string Conclusion(const ArrowRule& arrow, int digit) {
  return Sentence(" Therefore ", Named(arrow.bulb), " must be ", digit, ".");
}

}  // namespace

bool ThermoIncreasingLines(SolveState& state, Bound bound) {
  if (!state.gates.thermo) return false;
  Board& board = state.board;
  const bool raising = bound == Bound::Min;
  for (const CellList& line : board.Rules().Thermometers()) {
    for (int i = 1; i < line.Count(); ++i) {
      // The floor travels from each cell to the next one up the line, and the ceiling from each
      // cell back to the one before.
      const CellIndex source = line[raising ? i - 1 : i];
      const CellIndex target = line[raising ? i : i - 1];
      const DigitSet notes = board.Notes(source);
      // A cell without notes has no lowest or highest candidate to pass on.
      if (!notes) continue;
      const int extreme = raising ? notes.Lowest() : notes.Highest();
      // The opposite bound selects what goes, including the extreme itself, because values must
      // strictly increase. If the source is at least 3, the target loses 1, 2 and 3; if the source
      // is at most 6, the cell before it loses 6 and up.
      const DigitSet removed = board.Remove(target, Within(Opposite(bound), extreme));
      if (!removed) continue;
      state.Say("Increasing Lines (", BoundTitle(bound), "): ", Named(source), " has a ",
                BoundWord(bound), " value of ", extreme, " removing ", removed,
                removed.IsSingle() ? " as a possible value in " : " as possible values in ",
                Named(target), ".");
      return true;
    }
  }
  return false;
}

bool ArrowMinMaxBulbSum(SolveState& state) {
  Board& board = state.board;
  if (!board.Style().arrow) return false;
  for (const ArrowRule& arrow : board.Rules().Arrows()) {
    if (!board.IsOpen(arrow.bulb)) continue;
    const SumRange shaft(board, arrow.shaft);
    // A shaft that totals between 4 and 12 leaves the bulb no digit below 4. When nothing is
    // removed, the next arrow gets its turn.
    if (!board.Keep(arrow.bulb, DigitSet::Between(shaft.least, shaft.greatest))) continue;
    PlaceBulbIfDecided(state, arrow);
    state.Say("Arrow Min Max Bulb: The arrow starting at ", Named(arrow.bulb),
              " has a minimum value of ", shaft.least, " and a maximum value of ", shaft.greatest,
              ".", shaft.least == shaft.greatest ? Conclusion(arrow, shaft.least) : "");
    return true;
  }
  return false;
}

bool ArrowMinMaxLineSum(SolveState& state) {
  Board& board = state.board;
  if (!board.Style().arrow) return false;
  for (const ArrowRule& arrow : board.Rules().Arrows()) {
    const DigitSet bulb = board.Options(arrow.bulb);
    for (int i = 0; i < arrow.shaft.Count(); ++i) {
      const CellIndex cell = arrow.shaft[i];
      if (!board.IsOpen(cell)) continue;
      const SumRange others(board, arrow.shaft.WithoutIndex(i));
      // The cell is smallest when the bulb is low and the rest of the shaft high, and largest the
      // other way round. With a bulb of 6 to 9 and other cells totalling 2 to 5, it must lie
      // between 6 - 5 = 1 and 9 - 2 = 7, so 8 and 9 go.
      const DigitSet removed = board.Keep(
          cell, DigitSet::Between(bulb.Lowest() - others.greatest, bulb.Highest() - others.least));
      if (!removed) continue;
      state.Say("Arrow Min Max Cell: The arrow starting at ", Named(arrow.bulb),
                " has a minimum value of ", bulb.Lowest(), " and a maximum value of ",
                bulb.Highest(), ". The other cells have a minimum sum of ", others.least,
                " and a maximum sum of ", others.greatest, " which means ", Named(cell),
                " can no longer be ", removed, ".");
      return true;
    }
  }
  return false;
}

bool ArrowBulbImpossibleSum(SolveState& state) {
  Board& board = state.board;
  if (!board.Style().arrow) return false;
  for (const ArrowRule& arrow : board.Rules().Arrows()) {
    DigitSet impossibleSums;
    for (int total : board.Notes(arrow.bulb)) {
      // Finds gaps that a plain range misses: a total between the least and the greatest sum may
      // still have no combination that makes it.
      if (!CanSumToValue(board, arrow.shaft, total)) impossibleSums.Add(total);
    }
    if (!board.Remove(arrow.bulb, impossibleSums)) continue;
    // Taken first, because placing the bulb takes its digit from the shaft.
    const SumRange shaft(board, arrow.shaft);
    const bool placed = PlaceBulbIfDecided(state, arrow);
    state.Say("Arrow Bulb Impossible Sums: The arrow starting at ", Named(arrow.bulb),
              " cannot sum to ", impossibleSums, ". min ", shaft.least, ", max ", shaft.greatest,
              placed ? Conclusion(arrow, board.Digit(arrow.bulb)) : "");
    return true;
  }
  return false;
}

bool EqualSumLines(SolveState& state, Bound bound) {
  Board& board = state.board;
  EQLData& lines = state.eqlData;
  for (int line = 0; line < lines.LineCount(); ++line) {
    const CellList& cells = lines.CellsOf(line);
    if (!CellSet::From(cells).Intersects(board.OpenCells())) continue;
    // All the lines share one total, so what the others can reach bounds this line too. Without
    // such a bound there is nothing to compare with.
    const std::optional<int> total = lines.BoundFromOtherLines(board, line, bound);
    if (!total) continue;
    for (int i = 0; i < cells.Count(); ++i) {
      if (!board.IsOpen(cells[i])) continue;
      // A cell's floor needs the others at their greatest, and its ceiling needs them at their
      // least. If the total is at least 12 and the others reach at most 9, the cell is at least 3
      // and loses 1 and 2.
      const int others = lines.GetSumWithout(board, line, i, Opposite(bound));
      const DigitSet removed = board.Keep(cells[i], Within(bound, *total - others));
      if (!removed) continue;
      const CellSet cell = Named(cells[i]);
      state.Say("Equal Lines ", BoundTitle(bound), " Value: the lines not containing ", cell,
                " have a ", BoundWord(bound), " value of ", *total,
                ". The other cells on the line have a ", BoundWord(Opposite(bound)), " value of ",
                others, " so ", cell, " has a ", BoundWord(bound), " value of ", *total - others,
                " allowing ", removed.Count(), " numbers to be removed as possibilities.");
      return true;
    }
  }
  return false;
}

}  // namespace lanternfold::analyser
