#pragma once

#include "engine/widgets/button.h"

namespace lanternfold {

// The back arrow of the screens that have no list of entries. Where it leads follows from the
// scene and the edition. The puzzle screen has a PauseButton in its place.
class BackButton : public Button {
 public:
  // A square plate with the arrow, for a canvas.
  static BackButton& Add(SceneObject& parent);

  void OnPointerDown() override;
};

}  // namespace lanternfold
