#pragma once

#include "engine/widgets/button.h"

namespace lanternfold {

// The back arrow of the screens that have no list of entries. Where it leads follows from the
// scene and the edition. In a puzzle scene with a pause menu it opens that menu instead, and a
// screen with unsaved changes is asked about them first. The puzzle screen has a PauseButton in
// its place.
class BackButton : public Button {
 public:
  // A square plate with the arrow, for a canvas.
  static BackButton& Add(SceneObject& parent);

  void OnPointerDown() override;
};

}  // namespace lanternfold
