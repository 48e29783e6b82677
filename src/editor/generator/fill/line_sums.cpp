/*
 * Lists the totals that a line can make one by one, not as a range. GetPossibleSumsOnLine tries
 * every combination and respects sight between cells, while GetPossibleSumsOnLineSimple builds the
 * totals cell by cell without it, and takes over once four digits are placed.
 */
#include "editor/generator/fill/line_sums.h"

#include <utility>

namespace lanternfold::generator {
namespace {

using namespace solving;

constexpr int kPlacedDigitsForSimpleSums = 4;

// Tries every digit in the next cell of the line, after the cells that hold `digits`.
void CollectSums(const Board& board, const CellList& line, std::vector<int>& digits, int sum,
                 Sums& sums) {
  const int next = static_cast<int>(digits.size());
  if (next == line.Count()) {
    sums.insert(sum);
    return;
  }
  DigitSet options = board.Options(line[next]);
  for (int i = 0; i < next; ++i) {
    // Two cells with 1 or 2 that see each other make only 3, where the simple way gives 2, 3 and
    // 4.
    if (board.Rules().Sight(line[next]).Contains(line[i])) options.Remove(digits[i]);
  }
  for (int digit : options) {
    digits.push_back(digit);
    CollectSums(board, line, digits, sum + digit, sums);
    digits.pop_back();
  }
}

}  // namespace

Sums GetPossibleSumsOnLine(const Board& board, const CellList& line) {
  if (Among(line, board.KnownCells()).Count() >= kPlacedDigitsForSimpleSums) {
    return GetPossibleSumsOnLineSimple(board, line);
  }
  Sums sums;
  std::vector<int> digits;
  CollectSums(board, line, digits, 0, sums);
  return sums;
}

Sums GetPossibleSumsOnLineSimple(const Board& board, const CellList& line) {
  Sums sums = {0};
  for (CellIndex cell : line) {
    // Without this the loop below would leave `sums` empty, and one such cell would lose every
    // total.
    if (!board.Options(cell)) continue;
    for (int sum : std::exchange(sums, {})) {
      for (int digit : board.Options(cell)) sums.insert(sum + digit);
    }
  }
  return sums;
}

Sums GetOverlappingSums(const std::vector<Sums>& possibleSums) {
  // With no lists there is no common total.
  Sums common = possibleSums.empty() ? Sums() : possibleSums.front();
  for (const Sums& sums : possibleSums) {
    std::erase_if(common, [&](int sum) { return !sums.contains(sum); });
  }
  return common;
}

}  // namespace lanternfold::generator
