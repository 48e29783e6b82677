/*
 * Tests whether a line could still be completed, using bounds on the options of its cells instead
 * of a full search. CanChain passes the reachable digits from cell to cell, CommonTotal intersects
 * ranges of totals, and CanFillWith compares a line with a set of digits. A true answer for an
 * open line is no promise, since its cells may still exclude each other.
 */
#include "editor/generator/fill/line_rules.h"

#include <algorithm>
#include <array>
#include <limits>

#include "solving/sums.h"

namespace lanternfold::generator {
namespace {

using namespace solving;

constexpr int kWhisperGap = 5;

// The totals that every group added so far might have.
class CommonTotal {
 public:
  // Ranges of 5 to 9 and 11 to 15 give a least of 11 and a most of 9, so no total exists. With no
  // group added the range is still wide open.
  void Narrow(int least, int most) {
    least_ = std::max(least_, least);
    most_ = std::min(most_, most);
  }
  void Add(const Board& board, const CellList& cells) {
    Narrow(GetMinimumSum(board, cells), GetMaximumSum(board, cells));
  }
  bool Exists() const { return least_ <= most_; }

 private:
  int least_ = 0;
  int most_ = std::numeric_limits<int>::max();
};

// Whether each cell can take a digit that `mayFollow` allows after those of the cell before it.
template <class MayFollow>
bool CanChain(const Board& board, const CellList& line, MayFollow mayFollow) {
  DigitSet allowed = DigitSet::All();
  for (CellIndex cell : line) {
    const DigitSet reached = board.Options(cell) & allowed;
    if (!reached) return false;
    allowed = mayFollow(reached);
  }
  return true;
}

// The first `width` cells, in reading order, spell the total of the others.
bool CanSpellTotal(const Board& board, const CellList& line, int width) {
  if (line.Count() <= width) return true;
  CellSet head;
  CellList shaft;
  for (int i = 0; i < line.Count(); ++i) i < width ? head.Add(line[i]) : shaft.Add(line[i]);

  int least = 0;
  int most = 0;
  // Two head cells with 1 or 2 and 4 or 5 give 14 to 25. The range includes numbers that they
  // cannot spell, such as 20.
  for (CellIndex cell : head) {
    least = least * 10 + board.Options(cell).Lowest();
    most = most * 10 + board.Options(cell).Highest();
  }
  CommonTotal total;
  total.Narrow(least, most);
  total.Add(board, shaft);
  return total.Exists();
}

bool CanFillWith(const Board& board, const CellList& line, DigitSet digits) {
  DigitSet covered;
  for (CellIndex cell : line) {
    if (!board.Options(cell).Intersects(digits)) return false;
    covered |= board.Options(cell);
  }
  return digits.IsSubsetOf(covered);
}

}  // namespace

bool CanRise(const Board& board, const CellList& line) {
  // The lowest digit reached leaves the most room: after 3 or 5 the next cell needs 4 or more.
  return CanChain(board, line, [](DigitSet last) { return DigitSet::AtLeast(last.Lowest() + 1); });
}

bool CanRiseSlowly(const Board& board, const CellList& line) {
  return CanChain(board, line, [](DigitSet last) { return DigitSet::AtLeast(last.Lowest()); });
}

bool CanWhisper(const Board& board, const CellList& line) {
  // A 5 asks for at least 10 or at most 0, so nothing can follow it, while 3 or 8 allows 1, 2, 3,
  // 8 and 9.
  return CanChain(board, line, [](DigitSet last) {
    return DigitSet::AtLeast(last.Lowest() + kWhisperGap) |
           DigitSet::AtMost(last.Highest() - kWhisperGap);
  });
}

bool CanBeArrow(const Board& board, const CellList& line) { return CanSpellTotal(board, line, 1); }

bool CanBePillArrow(const Board& board, const CellList& line) {
  return CanSpellTotal(board, line, 2);
}

bool CanBeRenban(const Board& board, const CellList& line) {
  // Tries each run of consecutive digits as long as the line: four cells have six, from 1 to 4 up
  // to 6 to 9. A line longer than kMaxDigit has none and fails.
  for (int low = 1, high = line.Count(); high <= kMaxDigit; ++low, ++high) {
    if (CanFillWith(board, line, DigitSet::Between(low, high))) return true;
  }
  return false;
}

bool CanBePalindrome(const Board& board, const CellList& line) {
  for (int i = 0, mirror = line.Count() - 1; i < mirror; ++i, --mirror) {
    if (!board.Options(line[i]).Intersects(board.Options(line[mirror]))) return false;
  }
  return true;
}

// Any three cells in a row leave three different remainders, so these repeat along the line.
bool CanBeModular(const Board& board, const CellList& line) {
  constexpr DigitSet kWithRemainder[] = {{3, 6, 9}, {1, 4, 7}, {2, 5, 8}};
  // Must start sorted, or next_permutation would not visit all six orders.
  std::array order = {0, 1, 2};
  do {
    int i = 0;
    while (i < line.Count() && board.Options(line[i]).Intersects(kWithRemainder[order[i % 3]])) ++i;
    if (i == line.Count()) return true;
  } while (std::next_permutation(order.begin(), order.end()));
  return false;
}

bool CanLieBetweenEnds(const Board& board, const CellList& line) {
  const auto liesBetween = [&](CellIndex low, CellIndex high) {
    // Ends of 2 or 3 and 7 leave 3 to 6 between them. With the 7 as the low end the bounds cross,
    // 8 to 2, and leave no digit.
    const DigitSet room =
        DigitSet::Between(board.Options(low).Lowest() + 1, board.Options(high).Highest() - 1);
    for (int i = 1; i < line.Count() - 1; ++i) {
      if (!board.Options(line[i]).Intersects(room)) return false;
    }
    return true;
  };
  const CellIndex last = line[line.Count() - 1];
  return liesBetween(line[0], last) || liesBetween(last, line[0]);
}

bool CanBeRegionSum(const Board& board, const CellList& line) {
  CommonTotal total;
  CellList stretch;
  for (CellIndex cell : line) {
    if (!stretch.IsEmpty() && BoxOf(cell) != BoxOf(stretch[0])) {
      total.Add(board, stretch);
      stretch = {};
    }
    stretch.Add(cell);
  }
  // The last stretch has no change of box after it, so it is added here.
  total.Add(board, stretch);
  return total.Exists();
}

bool CanHaveEqualSums(const Board& board, const std::vector<CellList>& lines) {
  CommonTotal total;
  for (const CellList& line : lines) total.Add(board, line);
  return total.Exists();
}

}  // namespace lanternfold::generator
