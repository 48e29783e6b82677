#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace lanternfold {

class PuzzleGrid;

// The keys of the icons that a puzzle's rules call for, in the order shown.
std::vector<std::string_view> StyleIconKeys(const PuzzleGrid& puzzle);

// A row of icons, one for each variant rule of the puzzle. Each is one unit square; the first
// stands on the object's origin. It must start before the panel that places it.
class StyleIcon : public Component {
 public:
  // An unknown key shows a blank tile.
  void AddIcon(std::string_view style, int offset);
  int GetNumIcons() const { return numIcons_; }

  void Start() override;

 private:
  int numIcons_ = 0;
};

}  // namespace lanternfold
