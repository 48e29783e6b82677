#pragma once

#include <limits>

#include "engine/layout/layout.h"

namespace lanternfold {

// Ties its object to the parent's box, each axis on its own.
class Anchors : public Layout {
 public:
  // Where the object lies along one axis of the parent's box, less the insets.
  enum class Side {
    Free,     // Left to other code.
    Start,    // At the left or the top, keeping its size.
    Center,   // In the middle, keeping its size.
    End,      // At the right or the bottom, keeping its size.
    Stretch,  // Over the whole length, or centred once it reaches `maxSize`.
  };

  Anchors(Side horizontalSide, Side verticalSide, Insets margins = {})
      : horizontal(horizontalSide), vertical(verticalSide), insets(margins) {}
  // Fills the parent.
  explicit Anchors(Insets margins = {}) : Anchors(Side::Stretch, Side::Stretch, margins) {}

  void Arrange() override;

  Side horizontal, vertical;
  Insets insets;
  Vec2 maxSize{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
};

}  // namespace lanternfold
