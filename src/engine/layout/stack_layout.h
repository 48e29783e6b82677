#pragma once

#include "engine/layout/layout.h"

namespace lanternfold {

enum class Axis { Vertical, Horizontal };

// Marks a child of a stack that shares out the length which the others leave.
struct Flexible : Component {
  explicit Flexible(float share = 1) : weight(share) {}

  float weight;
};

// Lines its children up, downwards or to the right. Each keeps its own length along the stack
// unless it is Flexible.
class StackLayout : public Layout {
 public:
  enum class Align { Start, Center, End };
  enum class CrossAlign { Start, Center, End, Stretch };

  struct Options {
    Axis axis = Axis::Vertical;
    float spacing = 0;
    Insets padding;
    Align along = Align::Start;
    CrossAlign across = CrossAlign::Stretch;
    bool fitsContent = false;  // The stack takes the length of its children.
  };

  explicit StackLayout(Options how) : options(how) {}

  void Arrange() override;

  Options options;
};

}  // namespace lanternfold
