#pragma once

#include <string>

#include "progress/formats/level_save.h"

namespace lanternfold {

// The puzzle being played, as the storage sees it. LevelManager finds it in the scene.
class LiveBoard {
 public:
  virtual std::string LevelId() const = 0;

  // The clock and everything on the board, without a line that is still being dragged. The storage
  // adds the name and the timestamp.
  virtual LevelSave CaptureSave() const = 0;

  // Replays a save onto the fresh board, passing over cells, clues, sets and points it lacks.
  virtual void RestoreSave(const LevelSave& save) = 0;

 protected:
  ~LiveBoard() = default;
};

}  // namespace lanternfold
