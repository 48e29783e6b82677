/*
 * Finds the least and greatest totals of lines that must all reach one common sum, and remembers
 * them for each line. A query first compares the line's candidates with a snapshot, and a
 * difference discards or replaces the stored totals. Whole lines and lines short of one cell have
 * separate snapshots, so refreshing one does not hide a change from the other.
 */
#include "analyser/eql_data.h"

#include <algorithm>

namespace lanternfold::analyser {
namespace {

using namespace solving;

// Brings the snapshot up to date; returns whether the line has changed since it was taken.
bool Retake(std::vector<DigitSet>& snapshot, const Board& board, const CellList& cells) {
  snapshot.resize(cells.Count());
  bool changed = false;
  for (int i = 0; i < cells.Count(); ++i) {
    // Compare before overwriting: a change is reported only once, so the caller must renew its
    // totals right away.
    changed |= snapshot[i] != board.Options(cells[i]);
    snapshot[i] = board.Options(cells[i]);
  }
  return changed;
}

}  // namespace

EQLData::EQLData(const PE_PuzzleGrid& grid) {
  if (grid.style != "equal_sum_lines") return;
  // The editor files its lines under the singular.
  for (const char* family : {"equal_sum_lines", "equal_sum_line"}) {
    for (const CellList& cells : LinesOnBoard(grid, family)) lines_.push_back({cells});
  }
}

std::optional<int> EQLData::BoundFromOtherLines(const Board& board, int line, Bound bound) {
  std::optional<int> tightest;
  for (LineRecord& other : lines_) {
    if (other.cells == CellsOf(line)) continue;
    const int total = GetSumAtLine(board, other, bound);
    const int soFar = tightest.value_or(total);
    // The common sum satisfies every line, so the strictest bound wins: least totals of 7 and 12
    // give 12, greatest totals of 20 and 17 give 17.
    tightest = bound == Bound::Min ? std::max(soFar, total) : std::min(soFar, total);
  }
  return tightest;
}

int EQLData::GetSumWithout(const Board& board, int line, int index, Bound bound) {
  LineRecord& record = lines_[line];
  if (Retake(record.withoutCellNotes, board, record.cells)) {
    record.withoutCell.assign(record.cells.Count(), {});
  }
  std::optional<int>& total = record.withoutCell[index].At(bound);
  // Searched only for the cell and bound asked for; the others stay empty until needed.
  if (!total) total = GetMinMaxSumRestricted(board, record.cells.WithoutIndex(index), bound);
  return *total;
}

int EQLData::GetSumAtLine(const Board& board, LineRecord& line, Bound bound) {
  if (Retake(line.wholeNotes, board, line.cells)) {
    // Both ends are renewed together, because they share one snapshot and a later call for the
    // other bound would see no change.
    for (Bound end : {Bound::Min, Bound::Max}) {
      line.whole.At(end) =
          overallSum_ ? *overallSum_ : GetMinMaxSumRestricted(board, line.cells, end);
    }
    if (line.whole.least == line.whole.greatest) overallSum_ = line.whole.least;
  }
  return *line.whole.At(bound);
}

}  // namespace lanternfold::analyser
