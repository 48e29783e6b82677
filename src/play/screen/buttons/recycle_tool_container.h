#pragma once

#include "engine/scene/component.h"

namespace lanternfold {

// The recycle button's pop-up, with a button each for clearing notes, colours, X marks and
// everything. A press or a key closes it while the pointer is outside.
class RecycleToolContainer : public Component {
 public:
  static RecycleToolContainer& OpenBeside(const SceneObject& button);

  bool IsWithinBounds() const;

  void Update() override;

 private:
  bool startFrame_ = true;  // The press that opened the pop-up must not close it.
};

}  // namespace lanternfold
