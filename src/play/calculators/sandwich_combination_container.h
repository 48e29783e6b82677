#pragma once

#include "board/marks/pco_sandwich.h"
#include "play/calculators/calculator_panel.h"

namespace lanternfold {

// The clue's number above the list. A press marks the clue done, or takes that mark away.
class SandwichCombinationSumToggle : public HoverPlate {
 public:
  SandwichCombinationSumToggle()
      : HoverPlate(&Theme::combinationSum, &Theme::combinationSumHover) {}

  Text* text = nullptr;

  void Initialize(PCO_Sandwich* clue);  // Null shows nothing.
  void UpdateColor() { Repaint(); }

  void OnThemeChanged(const Theme& theme) override;
  void OnPointerEnter() override { SetHovered(clue_ != nullptr); }
  void OnPointerDown() override;

 private:
  PCO_Sandwich* clue_ = nullptr;
};

// Lists the sets of digits that can lie between the 1 and the 9 for the clue that was pressed.
class SandwichCombinationContainer : public CalculatorPanel {
 public:
  static SandwichCombinationContainer& AddTo(SceneObject& object);

  // Shows the clue and marks its row or column. In landscape a second press puts it away.
  void OnCluePressed(PCO_Sandwich& clue);
  // The clue was marked done on the board, or lost that mark.
  void OnClueToggled(const PCO_Sandwich& clue);
  void Clear();

  void Setup(Vec2 size) override;
  void Hide() override;
  void OnResolutionChanged() override;

 private:
  void ShowClue(PCO_Sandwich& clue);

  SandwichCombinationSumToggle* sumToggle_ = nullptr;
  PCO_Sandwich* clue_ = nullptr;
};

}  // namespace lanternfold
