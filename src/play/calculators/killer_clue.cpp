/*
 * Enumerates the digit sets for one cage when a clue is made and words the cage's summary. Each
 * clue appends an entry of strike-out flags to the shared ClueWorking and later reaches it by
 * index, so that list must outlive the clue and keep its order.
 */
#include "play/calculators/killer_clue.h"

#include <algorithm>

#include "solving/combinations.h"

namespace lanternfold {
namespace {

constexpr int kUnitSum = DigitSet::All().Sum();

std::string Sized(int number, const char* size) {
  return std::string("<size=") + size + ">" + std::to_string(number) + "</size>";
}

}  // namespace

KillerClue::KillerClue(int value, int digits, GridPosition pos, ClueWorking& working,
                       int largestDigit)
    : value(value),
      digits(digits),
      pos(pos),
      working_(&working),
      stateIndex_(working.cages.size()) {
  // For 10 in two digits the sets are 19, 28, 37 and 46; a grid of six keeps only place 3, the set
  // 46.
  for (DigitSet set : solving::GetPossibleKillerCombinations(value, digits)) {
    if (set.Highest() <= largestDigit) onTheGrid_.push_back(static_cast<int>(possible_.size()));
    possible_.push_back(set.ToVector());
  }
  working.cages.push_back(
      {.position = pos, .considered = std::vector<bool>(possible_.size(), true)});
}

void KillerClue::ToggleConsideredCombination(int index) {
  std::vector<bool>& considered = Work().considered;
  if (index >= 0 && index < std::ssize(considered)) considered[index].flip();
}

std::string KillerClue::Summary() const {
  const auto considered =
      std::ranges::count_if(onTheGrid_, [&](int set) { return Work().considered[set]; });
  return "sum: " + std::to_string(value) + "\n" + std::to_string(considered) + "/" +
         std::to_string(onTheGrid_.size()) + " combinations";
}

std::string CombinedSumMessage(int total) {
  // Integer division rounds down: 100 gives 90 and 135, so 10 more and 35 less.
  const int below = total / kUnitSum * kUnitSum;
  const int above = below + kUnitSum;
  std::string message = "COMBINED SUM\n" + Sized(total, "180%") + "\n\n";
  if (total > kUnitSum) {
    message += Sized(total - below, "140%") + " MORE THAN " + Sized(below, "140%") + "\n\n";
  }
  return message + Sized(above - total, "140%") + " LESS THAN " + Sized(above, "140%");
}

}  // namespace lanternfold
