#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "play/calculators/calculator_parts.h"

namespace lanternfold {

// Where the free calculator's sum and number of digits are chosen: two menu buttons in the title
// bar, each of which opens a pad of numbers against the list's edge on its own side.
class KillerNumberPads {
 public:
  // `onCover` hears how far an open pad reaches into the list from its left and right edges.
  using CoverListener = std::function<void(float left, float right)>;

  // Adds the buttons, hidden, on top of what `panel` holds so far.
  void Build(SceneObject& panel, std::function<void()> onChosen, CoverListener onCover);
  // `list` is the list's box in the panel.
  void LayOut(Vec2 menuCentre, Rect list);
  // Shows or hides the menu buttons. Either way the pads close.
  void SetShown(bool shown);

  bool IsPadOpen() const { return OpenChoice() != nullptr; }
  // While a pad is open it takes the keys. A digit chooses its number, or on the pad of sums
  // waits, lit, where a second digit could follow it: Return takes it alone and Backspace drops
  // it. Escape closes the pad.
  void TakeKeys();
  void ClosePads();

  int CalculatorSum() const { return sum_.number; }
  int CalculatorDigits() const { return digits_.number; }

 private:
  struct Choice {
    int number = 1;
    int largest = 0;
    float side = 0;  // -1 for the left, 1 for the right.
    SceneObject* menuButton = nullptr;
    Text* numberText = nullptr;
    SceneObject* pad = nullptr;
    std::vector<HoverPlate*> keys;  // For the numbers 1 and up.
  };

  void BuildMenuButton(Choice& choice, const char* title);
  void BuildPad(Choice& choice, const char* name);
  void OnCalculatorMenuButtonPressed(Choice& choice);
  void OnKillerCalculatorButtonPressed(Choice& choice, int number);
  const Choice* OpenChoice() const;
  Choice* OpenChoice();
  void Type(Choice& choice, int digit);
  void SetWaiting(std::optional<int> number);
  void ReportCover() const;

  SceneObject* menuButtonsContainer_ = nullptr;
  Choice sum_, digits_;
  std::optional<int> waiting_;  // A typed number that a second digit may still extend.
  std::function<void()> onChosen_;
  CoverListener onCover_;
};

}  // namespace lanternfold
