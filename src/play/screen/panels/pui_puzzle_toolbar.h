#pragma once

#include "engine/scene/scene_object.h"
#include "play/screen/panels/puzzle_ui_container.h"

namespace lanternfold {

class StyleIcon;

// The strip above the board in portrait: style icons on the left, the killer summary on the right.
class PUI_PuzzleToolbar : public PuzzleUIContainer {
 public:
  static PUI_PuzzleToolbar& Build(SceneObject& object);

  PUI_PuzzleToolbar(SceneObject& killerMobileButton, StyleIcon& icons)
      : killerMobileButton_(&killerMobileButton), icons_(icons) {}

 private:
  void Repaint() override;
  // Returns the width that the button takes from the icons.
  float PlaceKillerButton();

  Handle<SceneObject> killerMobileButton_;  // Gone when the puzzle has no killer calculator.
  StyleIcon& icons_;
};

}  // namespace lanternfold
