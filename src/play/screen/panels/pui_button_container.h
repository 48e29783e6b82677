#pragma once

#include <array>

#include "play/screen/layout/button_grid.h"
#include "play/screen/panels/puzzle_ui_container.h"

namespace lanternfold {

class PuzzleGrid;

// The button block: the number pad and the tool buttons, in the grid of the chosen layout.
class PUI_ButtonContainer : public PuzzleUIContainer {
 public:
  using Buttons = std::array<SceneObject*, kButtonSlotCount>;  // By ButtonSlot.

  static PUI_ButtonContainer& Build(SceneObject& object);
  static int GetButtonContainerNumColumnsTraditionalLayout(const PuzzleGrid& puzzle);

  explicit PUI_ButtonContainer(const Buttons& buttons) : buttons_(buttons) {}

  SceneObject& ButtonAt(ButtonSlot slot) const { return *buttons_[static_cast<size_t>(slot)]; }
  bool ShowPuzzleSpecificButtons() const;

  void Start() override;

 private:
  void SetupPuzzleSpecificButtons();
  void Repaint() override;
  ButtonGridOptions GridOptions() const;

  Buttons buttons_;
};

}  // namespace lanternfold
