#pragma once

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"
#include "model/puzzle/level_info.h"

namespace lanternfold {

// A still picture of a level's puzzle, in a square of side 1 around its object's origin. The clues
// around the board share that square; a shorter side leaves its room at the bottom or the right.
class LevelSelectPuzzleGrid : public Component {
 public:
  // Does nothing while a picture stands. `clueColor` is for the clues outside the board, which lie
  // on the card's plate. A puzzle that cannot be read or drawn is logged and leaves no picture.
  void SetupGrid(const LevelInfo& info, Color clueColor);
  void RemoveGrid();

  bool IsInitialized() const { return container_ != nullptr; }

 private:
  SceneObject* container_ = nullptr;
};

}  // namespace lanternfold
