#include "puzzle_kit/random_solution.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "model/puzzle/cell_set.h"
#include "model/puzzle/digit_set.h"
#include "support/text.h"

namespace lanternfold::kit {
namespace {

struct FillRules {
  bool knight;
  bool king;
  bool queen;
  bool nonConsecutive;

  explicit FillRules(std::string_view style)
      : knight(style == "miracle" || ContainsText(style, "knight")),
        king(style == "miracle" || ContainsText(style, "king")),
        queen(style == "queen_chess"),
        nonConsecutive(style == "miracle" || style == "non_consecutive" ||
                       style.starts_with("nc")) {}

  // Two of these rules together leave so few grids that a search would take too long to meet one.
  bool IsTight() const { return knight + king + nonConsecutive > 1; }

  // The digits that `digit` at `from` rules out at `to`.
  DigitSet RuledOut(GridPosition from, int digit, GridPosition to) const {
    const bool sees = from.IsAligned(to) || from.GetBoxNumber() == to.GetBoxNumber() ||
                      (knight && from.IsKnightMove(to)) || (king && from.IsKingMove(to)) ||
                      (queen && digit == kMaxDigit && from.IsDiagonalMove(to));
    const DigitSet same = DigitSet::Of(digit);
    if (nonConsecutive && from.IsNeighbor(to)) return same | same.Adjacent();
    return sees ? same : DigitSet();
  }
};

// Each row steps by 4 and each column by 3, with one more step at each new band. That keeps equal
// digits a king's and a knight's move apart and consecutive digits from touching, however the grid
// is turned and wherever the count starts.
CellArray<int> PatternedSolution(Random& random) {
  const bool transpose = random.Range(0, 2) == 0;
  const bool flipRows = random.Range(0, 2) == 0;
  const bool flipColumns = random.Range(0, 2) == 0;
  const int start = random.Range(0, kGridSize);
  CellArray<int> digits;
  for (GridPosition position : kAllPositions) {
    int row = flipRows ? kGridSize - position.row : position.row - 1;
    int column = flipColumns ? kGridSize - position.column : position.column - 1;
    if (transpose) std::swap(row, column);
    digits[position] = (start + 4 * column + 3 * row + 4 * (row / kBoxSize)) % kGridSize + 1;
  }
  return digits;
}

// Backtracking that gives up early: starting afresh is far quicker than leaving a bad opening.
class Fill {
 public:
  Fill(FillRules rules, Random& random) : rules_(rules), random_(random) {}

  std::optional<CellArray<int>> Try() {
    constexpr int kPlacementsPerTry = 4000;
    placementsLeft_ = kPlacementsPerTry;
    if (!Complete(CellSet::All(), CellArray<DigitSet>(DigitSet::All()))) return std::nullopt;
    return digits_;
  }

 private:
  bool Complete(CellSet open, const CellArray<DigitSet>& options) {
    if (!open) return true;
    CellIndex tightest = open.First();
    for (CellIndex cell : open) {
      if (options[cell].Count() < options[tightest].Count()) tightest = cell;
    }
    open.Remove(tightest);
    std::vector<int> choices = options[tightest].ToVector();
    random_.Shuffle(choices);
    for (int digit : choices) {
      if (--placementsLeft_ < 0) return false;
      digits_[tightest] = digit;
      CellArray<DigitSet> rest = options;
      for (CellIndex cell : open) {
        rest[cell] -= rules_.RuledOut(kAllPositions[tightest], digit, kAllPositions[cell]);
      }
      if (Complete(open, rest)) return true;
    }
    return false;
  }

  FillRules rules_;
  Random& random_;
  CellArray<int> digits_;
  int placementsLeft_ = 0;
};

}  // namespace

CellArray<int> RandomSolution(std::string_view style, Random& random) {
  const FillRules rules(style);
  if (rules.IsTight()) return PatternedSolution(random);
  Fill fill(rules, random);
  while (true) {
    if (const auto digits = fill.Try()) return *digits;
  }
}

}  // namespace lanternfold::kit
