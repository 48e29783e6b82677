#pragma once

// Which button stands where in the button block, as a pure function of the layout's settings.

#include <vector>

#include "engine/math/vector.h"

namespace lanternfold {

// clang-format off
enum class ButtonSlot {
  Context1, Context2, Context3, Context4, Context5, Context6,
  Context7, Context8, Context9, Context10, Context11, Context12,
  Specific1, Specific2, Specific3, Specific4,
  Back, Settings, Hint, Undo, Redo, MultiSelection, Erase,
  NumberEntry, CornerNotes, CenterNotes, Highlight,
  None,  // A gap in the grid.
};
// clang-format on

inline constexpr int kButtonSlotCount = static_cast<int>(ButtonSlot::None);
inline constexpr int kContextButtonCount = 12;

struct ButtonGridOptions {
  enum class Form { Modern, ClassicLandscape, ClassicPortrait };

  Form form = Form::Modern;
  bool hasPuzzleSpecificButtons = false;
  bool eraserUnderNine = false;   // Modern only.
  bool sevenOnTop = false;        // Modern only.
  bool digitsAboveTools = false;  // Classic only.
};

// A button that is one unit square, placed relative to the block's centre.
struct ButtonPlace {
  ButtonSlot slot;
  Vec2 position;
  float scale;
};

// Every button that the form shows in a block of this size.
std::vector<ButtonPlace> PlaceButtons(const ButtonGridOptions& options, Vec2 blockSize);

// The nine digits, and one more column for a puzzle with buttons of its own.
constexpr int ClassicButtonColumns(bool hasPuzzleSpecificButtons) {
  return hasPuzzleSpecificButtons ? 10 : 9;
}

}  // namespace lanternfold
