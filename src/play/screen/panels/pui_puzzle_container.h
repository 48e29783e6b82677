#pragma once

#include "play/screen/panels/puzzle_ui_container.h"

namespace lanternfold {

// The board's panel. The inner container centres the used cells and clues and shrinks them to one
// unit; the outer one grows that unit to the panel.
class PUI_PuzzleContainer : public PuzzleUIContainer {
 public:
  static PUI_PuzzleContainer& Build(SceneObject& object);

  PUI_PuzzleContainer(SceneObject& outerContainer, SceneObject& innerContainer)
      : outerContainer_(outerContainer), innerContainer_(innerContainer) {}

  // The board is built under this object, one unit a cell, with cell (5, 5) on its origin.
  SceneObject& BoardParent() const { return innerContainer_; }

  void Start() override;

 private:
  void Repaint() override;

  SceneObject& outerContainer_;
  SceneObject& innerContainer_;
};

}  // namespace lanternfold
