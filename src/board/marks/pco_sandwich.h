#pragma once

#include <vector>

#include "board/marks/puzzle_clue_object.h"
#include "engine/scene/handle.h"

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
  int gridSize = kGridSize;

  void Initialize(const PuzzleClue& shown) override;

  // Each set is ascending, and the sets are in dictionary order.
  const std::vector<std::vector<int>>& GetPossibleCombinations() const { return possible_; }
  const std::vector<bool>& GetConsideredCombinations() const { return Work().considered; }
  // An index that names no set is ignored.
  void ToggleConsideredCombination(int index);

  // Lays a LineHighlight along the clue's row or column, in place of any other.
  void ShowLineHighlight();

  void OnThemeChanged(const Theme& theme) override;
  void OnPointerDown() override { manager->OnSandwichCluePressed(*this); }

 private:
  void OnSecondaryPress() override;

  std::vector<std::vector<int>> possible_;
  Handle<Drawable> lineHighlight_;
};

void PuzzleSandwichClueObjectPrefab(SceneObject& root);
// For themes that ask for `outlineText`: the number stands on a plate of its own.
void PuzzleSandwichClueObjectOutlinedPrefab(SceneObject& root);

}  // namespace lanternfold
