#pragma once

#include <functional>

#include "play/calculators/calculator_parts.h"

namespace lanternfold {

// Where the free calculator's sum and number of digits are chosen: two menu buttons in the title
// bar, each of which drops a pad of numbers over the list.
class KillerNumberPads {
 public:
  // Adds the buttons, hidden, on top of what `panel` holds so far.
  void Build(SceneObject& panel, std::function<void()> onChosen);
  void LayOut(Vec2 menuCentre, float bodyHeight);
  // Shows or hides the menu buttons. Either way the pads close.
  void SetShown(bool shown);

  int CalculatorSum() const { return sum_.number; }
  int CalculatorDigits() const { return digits_.number; }

 private:
  struct Choice {
    int number = 1;
    SceneObject* menuButton = nullptr;
    Text* numberText = nullptr;
    SceneObject* pad = nullptr;
  };

  void BuildMenuButton(Choice& choice, const char* title, float side);
  void BuildPad(Choice& choice, const char* name, int largest);
  void OnCalculatorMenuButtonPressed(Choice& choice);
  void OnKillerCalculatorButtonPressed(Choice& choice, int number);
  void ClosePads();

  SceneObject* menuButtonsContainer_ = nullptr;
  Choice sum_, digits_;
  std::function<void()> onChosen_;
};

}  // namespace lanternfold
