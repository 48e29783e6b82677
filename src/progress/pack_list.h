#pragma once

#include <string>
#include <vector>

#include "model/puzzle/packaged_puzzles.h"
#include "progress/level_select.h"

namespace lanternfold {

// A row of the pack menu: a pack, or a row that shows a notification.
struct PackMenuRow {
  std::string packId;  // Empty for a notification.
  std::string label;   // The pack's title, or the row's own.
  std::string noticeTitle;
  std::string noticeText;
};

struct PackListGroup {
  std::string title;
  std::vector<PackMenuRow> rows;
};

// The packs that ship with the game, and the menu that offers them.
struct PackList {
  std::vector<LevelSelect> packs;
  std::vector<PackListGroup> menu;
};

// Reads "Packs/catalogue", whose header explains the format, and each pack's list of levels. A
// missing text counts as empty; a number that does not parse is logged and read as 0.
PackList ReadPackList(const TextLoader& loadText);

}  // namespace lanternfold
