#pragma once

#include "engine/layout/layout.h"

namespace lanternfold {

// Gives its children one size and sets them in rows from the top. The block of columns is centred.
class GridLayout : public Layout {
 public:
  struct Options {
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Insets padding;
    int columns = 0;           // 0 takes as many as fit.
    bool widensCells = false;  // The columns share the whole width.
    bool fitsContent = false;  // The grid takes the height of its rows.
  };

  explicit GridLayout(Options how) : options(how) {}

  void Arrange() override;

  Options options;
};

}  // namespace lanternfold
