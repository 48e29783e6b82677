#pragma once

#include <string>
#include <vector>

#include "model/play/play_state.h"
#include "model/puzzle/digit_set.h"
#include "model/puzzle/grid_position.h"

namespace lanternfold {

// The sets of distinct digits that fill a cage, and which of them the player still considers.
class KillerClue {
 public:
  int value;
  int digits;
  GridPosition pos;  // The cage's top-left cell, by which a save finds the clue again.

  // A grid of six takes only the digits up to `largestDigit`. The player's strike-outs are kept in
  // `working.cages`, where the clue adds its own.
  KillerClue(int value, int digits, GridPosition pos, ClueWorking& working,
             int largestDigit = kMaxDigit);

  // Every set of the digits 1 to 9, ascending, the sets in dictionary order. Saves keep a flag for
  // each by its place here, whatever the grid's size, so that an older save still means the same.
  const std::vector<std::vector<int>>& GetPossibleCombinations() const { return possible_; }
  const std::vector<bool>& GetConsideredCombinations() const { return Work().considered; }
  // An index that names no set is ignored.
  void ToggleConsideredCombination(int index);

  // The places of the sets that the grid's digits can make, in order: those the player is shown.
  const std::vector<int>& SetsOnTheGrid() const { return onTheGrid_; }

  // "sum: 10\n3/4 combinations", of the sets on the grid.
  std::string Summary() const;

 private:
  ClueWork& Work() { return working_->cages[stateIndex_]; }
  const ClueWork& Work() const { return working_->cages[stateIndex_]; }

  std::vector<std::vector<int>> possible_;
  std::vector<int> onTheGrid_;
  ClueWorking* working_;
  std::size_t stateIndex_;
};

// The total of several cages, and how far it lies from the multiples of 45 around it: the sums of
// whole rows, columns or boxes.
std::string CombinedSumMessage(int total);

}  // namespace lanternfold
