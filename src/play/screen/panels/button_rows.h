#pragma once

// The two small panels in the bottom corners of the classic landscape layout.

#include "play/screen/panels/puzzle_ui_container.h"

namespace lanternfold {

// A panel that sets its children side by side as square buttons.
class ButtonRowPanel : public PuzzleUIContainer {
 private:
  void Repaint() override;
};

// Back, settings and hint.
class PUI_MenuBar : public ButtonRowPanel {
 public:
  static PUI_MenuBar& Build(SceneObject& object);
};

class PUI_UndoRedoContainer : public ButtonRowPanel {
 public:
  static PUI_UndoRedoContainer& Build(SceneObject& object);
};

}  // namespace lanternfold
