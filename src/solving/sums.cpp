#include "solving/sums.h"

#include <algorithm>
#include <optional>

namespace lanternfold::solving {
namespace {

// The digit of `digits` at the low (Min) or high (Max) end.
int Extreme(DigitSet digits, Bound end) {
  return end == Bound::Min ? digits.Lowest() : digits.Highest();
}

// The least or greatest total of `count` different digits out of `digits`.
int DistinctSum(DigitSet digits, int count, Bound bound) {
  int sum = 0;
  for (int i = 0; i < count; ++i) {
    sum += Extreme(digits, bound);
    digits.Remove(Extreme(digits, bound));
  }
  return sum;
}

// Looks for a filling whose total lies in a window. The order in which cells are filled does not
// change which totals exist, so it is fixed: group by group, where the cells of a group all see
// each other. Knowing that a group's digits differ is what keeps the search of a long line short.
class FillingSearch {
 public:
  // Digits are tried from the end `favoured`.
  FillingSearch(const Board& board, const CellList& cells, Bound favoured)
      : rules_(board.Rules()), favoured_(favoured) {
    for (CellIndex cell : cells) knownSum_ += board.Digit(cell);
    for (CellList rest = Among(cells, board.OpenCells()); !rest.IsEmpty();) rest = TakeGroup(rest);
    for (int i = 0; i < open_.Count(); ++i) candidates_[i] = board.Notes(open_[i]);
  }

  std::optional<int> FindTotalWithin(int lowest, int highest) const {
    return Fill(0, candidates_, knownSum_, {lowest, highest});
  }

 private:
  // Indexed like open_.
  using Candidates = std::array<DigitSet, kCellCount>;

  struct Window {
    int lowest;
    int highest;
  };

  // Appends one group to open_, and returns the cells that did not join it.
  CellList TakeGroup(const CellList& cells) {
    CellList rest;
    CellSet seenByGroup = CellSet::All();
    for (CellIndex cell : cells) {
      if (seenByGroup.Contains(cell)) {
        open_.Add(cell);
        seenByGroup &= rules_.Sight(cell);
      } else {
        rest.Add(cell);
      }
    }
    groupEnds_.Add(open_.Count());
    return rest;
  }

  std::optional<int> Fill(int index, const Candidates& candidates, int sum, Window window) const {
    if (!MayReach(index, candidates, sum, window)) return std::nullopt;
    if (index == open_.Count()) return sum;
    for (DigitSet untried = candidates[index]; untried;) {
      const int digit = Extreme(untried, favoured_);
      untried.Remove(digit);
      const Candidates rest = AfterFilling(index, digit, candidates);
      if (const auto total = Fill(index + 1, rest, sum + digit, window)) return total;
    }
    return std::nullopt;
  }

  bool MayReach(int index, const Candidates& candidates, int sum, Window window) const {
    Window reach{sum, sum};
    for (int end : groupEnds_) {
      if (end <= index) continue;
      const std::optional<Window> group = ReachOfGroup(index, end, candidates);
      if (!group) return false;
      reach = {reach.lowest + group->lowest, reach.highest + group->highest};
      index = end;
    }
    return reach.lowest <= window.highest && reach.highest >= window.lowest;
  }

  // Bounds on the total of the cells from `first` up to `end`; none when they cannot be filled.
  static std::optional<Window> ReachOfGroup(int first, int end, const Candidates& candidates) {
    Window cellByCell{0, 0};
    DigitSet digits;
    for (int i = first; i < end; ++i) {
      if (!candidates[i]) return std::nullopt;
      cellByCell.lowest += candidates[i].Lowest();
      cellByCell.highest += candidates[i].Highest();
      digits |= candidates[i];
    }
    const int count = end - first;
    if (digits.Count() < count) return std::nullopt;
    return Window{std::max(cellByCell.lowest, DistinctSum(digits, count, Bound::Min)),
                  std::min(cellByCell.highest, DistinctSum(digits, count, Bound::Max))};
  }

  Candidates AfterFilling(int index, int digit, Candidates candidates) const {
    const CellIndex cell = open_[index];
    for (int i = index + 1; i < open_.Count(); ++i) {
      if (rules_.Sight(cell).Contains(open_[i])) candidates[i] -= DigitSet::Of(digit);
      if (rules_.Style().nonConsecutive && AreNeighbors(cell, open_[i])) {
        candidates[i] -= PartnersOf(Mark::White, digit);
      }
    }
    return candidates;
  }

  const RuleTables& rules_;
  Bound favoured_;
  CellList open_;
  ShortList<kCellCount> groupEnds_;  // Indices into open_.
  Candidates candidates_{};
  int knownSum_ = 0;
};

}  // namespace

int GetMinimumSum(const Board& board, const CellList& cells) {
  int sum = 0;
  for (CellIndex cell : cells) {
    if (const DigitSet options = board.Options(cell)) sum += options.Lowest();
  }
  return sum;
}

int GetMaximumSum(const Board& board, const CellList& cells) {
  int sum = 0;
  for (CellIndex cell : cells) {
    if (const DigitSet options = board.Options(cell)) sum += options.Highest();
  }
  return sum;
}

int GetMinMaxSumRestricted(const Board& board, const CellList& cells, Bound bound) {
  const FillingSearch search(board, cells, bound);
  int best = bound == Bound::Min ? kNoMinimumSum : kNoMaximumSum;
  while (const auto better = bound == Bound::Min
                                 ? search.FindTotalWithin(0, best - 1)
                                 : search.FindTotalWithin(best + 1, kNoMinimumSum)) {
    best = *better;
  }
  return best;
}

bool CanSumToValue(const Board& board, const CellList& cells, int total) {
  return FillingSearch(board, cells, Bound::Min).FindTotalWithin(total, total).has_value();
}

}  // namespace lanternfold::solving
