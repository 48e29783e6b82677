#pragma once

#include <functional>
#include <string>
#include <vector>

#include "play/calculators/calculator_host.h"
#include "play/calculators/calculator_panel.h"
#include "play/calculators/killer_clue.h"
#include "play/calculators/killer_mobile_button.h"
#include "play/calculators/killer_number_pads.h"
#include "play/input_manager.h"

namespace lanternfold {

class Cage;

// Lists the sets of digits that fill the selected cage, or gives the total of several whole cages.
// As a free calculator it lists the sets for any sum and number of digits.
class KillerCombinationContainer : public CalculatorPanel, public KeyTaker {
 public:
  enum class Mode { Cage, Calculator };

  static KillerCombinationContainer& AddTo(SceneObject& object);

  // Makes a clue for each of the puzzle's cages.
  void Initialize(const CalculatorHost& host);
  // For a puzzle that has no use for it: removes the panel and its portrait buttons.
  void Remove();

  // The player changed the selection. In portrait that also ends the free calculator.
  void OnCellSelected();
  // Shows the selection as it is now, unless the free calculator is on.
  void ShowSelection();

  void ToggleMode() { SetMode(IsCalculator() ? Mode::Cage : Mode::Calculator); }
  bool IsCalculator() const { return mode_ == Mode::Calculator; }
  // For a puzzle whose cages show no sums.
  void SetCalculatorOnlyMode();
  void ShowIn(Mode mode);

  // In the order of the puzzle's cages.
  const std::vector<KillerClue>& GetClues() const { return clues_; }
  // That of the cage that holds `pos`, or null.
  KillerClue* GetClueAtPosition(GridPosition pos);

  void Setup(Vec2 size) override;
  void Hide() override;
  void OnResolutionChanged() override;

  // While a pad of the free calculator is open on screen.
  bool TakesKeys() const override;
  void TakeKeys() override { pads_.TakeKeys(); }

 private:
  void SetMode(Mode mode);
  std::vector<const Cage*> SelectedCages() const;
  KillerClue& ClueOf(const Cage& cage);
  void ShowClue(KillerClue& clue);
  void ShowSetsOnTheGrid(std::string title, const KillerClue& clue,
                         const std::function<void(int)>& onToggled);
  void ShowTotal(const std::vector<const Cage*>& cages);
  void ShowCalculation();
  void Clear();
  void SetSummary(std::string text);

  const CalculatorHost* host_ = nullptr;
  std::vector<KillerClue> clues_;
  KillerClue* clue_ = nullptr;  // The one whose rows are shown.
  int largestDigit_ = kMaxDigit;
  Mode mode_ = Mode::Cage;

  KillerNumberPads pads_;
  Handle<SceneObject> containerToggle_;
  SpriteRenderer* toggleIcon_ = nullptr;
};

}  // namespace lanternfold
