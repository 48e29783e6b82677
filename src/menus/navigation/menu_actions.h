#pragma once

#include "menus/navigation/menu_button.h"

namespace lanternfold {

// What the editor edition's main menu needs of the editor.
class SavedPuzzleLister {
 public:
  // Has the next level list show the project's saved puzzles, unfiltered.
  virtual void ListSavedPuzzlesNext() = 0;

 protected:
  ~SavedPuzzleLister() = default;
};

// Does what a menu entry of this kind stands for.
void ActivateButtonType(MenuButton::ButtonType type);

}  // namespace lanternfold
