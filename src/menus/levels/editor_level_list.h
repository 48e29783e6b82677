#pragma once

#include "model/puzzle/level_info.h"

namespace lanternfold {

// What the level lists need of the editor edition's helper, which fills them with the author's own
// puzzles. Only the editor's scenes hold one.
class EditorLevelList {
 public:
  // False while the list shows generated puzzles, which the author may still keep or pass over.
  virtual bool ListsSavedPuzzles() const = 0;
  // Copies a generated puzzle into the project's saved puzzles.
  virtual void SaveLevel(const LevelInfo& info) = 0;

 protected:
  ~EditorLevelList() = default;
};

}  // namespace lanternfold
