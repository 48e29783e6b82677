#pragma once

#include <string>
#include <vector>

#include "model/grid_position.h"

namespace lanternfold {

// The sets of distinct digits that fill a cage, and which of them the player still considers.
class KillerClue {
 public:
  int value;
  int digits;
  GridPosition pos;  // The cage's top-left cell, by which a save finds the clue again.

  KillerClue(int value, int digits, GridPosition pos);

  // Each set is ascending, and the sets are in dictionary order. Saves rely on that order.
  const std::vector<std::vector<int>>& GetPossibleCombinations() const { return possible_; }
  const std::vector<bool>& GetConsideredCombinations() const { return considered_; }
  // An index that names no set is ignored.
  void ToggleConsideredCombination(int index);

  // "sum: 10\n3/4 combinations"
  std::string Summary() const;

 private:
  std::vector<std::vector<int>> possible_;
  std::vector<bool> considered_;
};

// The total of several cages, and how far it lies from the multiples of 45 around it: the sums of
// whole rows, columns or boxes.
std::string CombinedSumMessage(int total);

}  // namespace lanternfold
