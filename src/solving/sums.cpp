#include "solving/sums.h"

#include <optional>

namespace lanternfold::solving {
namespace {

// Looks for a filling whose total lies in a window. The order in which cells are filled does not
// change which totals exist, so it is fixed.
class FillingSearch {
 public:
  FillingSearch(const Board& board, const CellList& cells)
      : rules_(board.Rules()), open_(Among(cells, board.OpenCells())) {
    for (CellIndex cell : cells) knownSum_ += board.Digit(cell);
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

  std::optional<int> Fill(int index, const Candidates& candidates, int sum, Window window) const {
    if (!MayReach(index, candidates, sum, window)) return std::nullopt;
    if (index == open_.Count()) return sum;
    for (int digit : candidates[index]) {
      const Candidates rest = AfterFilling(index, digit, candidates);
      if (const auto total = Fill(index + 1, rest, sum + digit, window)) return total;
    }
    return std::nullopt;
  }

  bool MayReach(int index, const Candidates& candidates, int sum, Window window) const {
    int least = sum;
    int greatest = sum;
    for (int i = index; i < open_.Count(); ++i) {
      if (!candidates[i]) return false;
      least += candidates[i].Lowest();
      greatest += candidates[i].Highest();
    }
    return least <= window.highest && greatest >= window.lowest;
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
  CellList open_;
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
  const FillingSearch search(board, cells);
  int best = bound == Bound::Min ? kNoMinimumSum : kNoMaximumSum;
  while (const auto better = bound == Bound::Min
                                 ? search.FindTotalWithin(0, best - 1)
                                 : search.FindTotalWithin(best + 1, kNoMinimumSum)) {
    best = *better;
  }
  return best;
}

bool CanSumToValue(const Board& board, const CellList& cells, int total) {
  return FillingSearch(board, cells).FindTotalWithin(total, total).has_value();
}

}  // namespace lanternfold::solving
