#pragma once

#include <vector>

#include "board/marks/puzzle_clue_object.h"
#include "engine/scene/handle.h"
#include "model/puzzle/digit_set.h"

namespace lanternfold {

// Marks the strip along the row or column of the sandwich clue that the calculator shows.
class LineHighlight : public Component {
 public:
  // Removes the strip, wherever it is. True when there was one.
  static bool Remove();
};

// The sum of the digits between the 1 and the 9 of a row or column. It knows the sets of digits
// that make the sum, and which of them the player still considers. Presses go to the host.
class PCO_Sandwich : public PuzzleClueObject {
 public:
  // Both before Initialize.
  int gridSize = kGridSize;
  int highestDigit = kMaxDigit;  // The digit that closes a sandwich with the 1.

  void Initialize(const PuzzleClue& shown) override;

  // Every set of the digits 2 to 8, ascending, the sets in dictionary order. Saves keep a flag for
  // each by its place here, whatever the grid's size, so that an older save still means the same.
  const std::vector<std::vector<int>>& GetPossibleCombinations() const { return possible_; }
  const std::vector<bool>& GetConsideredCombinations() const { return Work().considered; }
  // An index that names no set is ignored.
  void ToggleConsideredCombination(int index);

  // The places of the sets that fit between the board's 1 and its highest digit, in order: those
  // the player is shown.
  const std::vector<int>& SetsOnTheGrid() const { return onTheGrid_; }

  // Lays a LineHighlight along the clue's row or column, in place of any other.
  void ShowLineHighlight();

  void OnThemeChanged(const Theme& theme) override;
  void OnPointerDown() override { manager->OnSandwichCluePressed(*this); }

 private:
  void OnSecondaryPress() override;

  std::vector<std::vector<int>> possible_;
  std::vector<int> onTheGrid_;
  Handle<Drawable> lineHighlight_;
};

void PuzzleSandwichClueObjectPrefab(SceneObject& root);
// For themes that ask for `outlineText`: the number stands on a plate of its own.
void PuzzleSandwichClueObjectOutlinedPrefab(SceneObject& root);

}  // namespace lanternfold
