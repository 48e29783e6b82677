/*
 * Builds a table of slots, one vector for each row from the top down, and turns it into positions
 * and scales. PlaceButtons picks the modern or the classic table, has CellSize find a square cell
 * for it, and walks it from the block's top left corner. Nothing is kept between calls, so the
 * same options and size give the same places.
 */
#include "play/screen/layout/button_grid.h"

#include <algorithm>
#include <utility>

namespace lanternfold {
namespace {

using enum ButtonSlot;
using Form = ButtonGridOptions::Form;
using Row = std::vector<ButtonSlot>;

constexpr float kButtonShareOfCell = 0.92f;
constexpr float kModernMenuButtonShare = 0.9f;

std::vector<Row> ModernRows(const ButtonGridOptions& options) {
  std::vector<Row> rows = {
      {Back, Specific1, Undo, Context1, Context2, Context3, NumberEntry},
      {Settings, Specific2, Redo, Context4, Context5, Context6, CornerNotes},
      {Hint, Specific3, MultiSelection, Context7, Context8, Context9, CenterNotes},
      {None, Specific4, Erase, Context10, Context11, Context12, Highlight},
  };
  constexpr int kSpecificColumn = 1, kEraserColumn = 2, kFirstPadColumn = 3, kLastPadColumn = 5;
  // Both swaps index the full table of seven columns, so they have to run before the puzzle column
  // is erased and the rest move left.
  if (options.eraserUnderNine) std::swap(rows[3][kEraserColumn], rows[3][kLastPadColumn]);
  if (options.sevenOnTop) {
    for (int column = kFirstPadColumn; column <= kLastPadColumn; ++column) {
      std::swap(rows[0][column], rows[2][column]);
    }
  }
  if (!options.hasPuzzleSpecificButtons) {
    for (Row& row : rows) row.erase(row.begin() + kSpecificColumn);
  }
  return rows;
}

std::vector<Row> ClassicRows(const ButtonGridOptions& options) {
  std::vector<Row> rows = {
      {NumberEntry, CornerNotes, CenterNotes, Highlight, Erase, MultiSelection, Context10,
       Context11, Context12, Specific2, Specific4},
      {Context1, Context2, Context3, Context4, Context5, Context6, Context7, Context8, Context9,
       Specific1, Specific3},
  };
  if (options.digitsAboveTools) std::swap(rows[0], rows[1]);
  if (!options.hasPuzzleSpecificButtons) {
    // Cuts each row from eleven entries to nine, which drops Specific1 to Specific4.
    for (Row& row : rows) row.resize(ClassicButtonColumns(false));
  }
  // In landscape these five have panels of their own.
  if (options.form == Form::ClassicPortrait) {
    rows.insert(rows.begin(), {Back, Settings, Hint, None, None, None, None, Undo, Redo});
  }
  return rows;
}

// With buttons of the puzzle's own, a classic row has eleven entries but a cell is at most a tenth
// of the width. The eleventh column, Specific3 and Specific4, therefore lies beyond the tenth, and
// PUI_ButtonContainer gives those two scale zero.
float CellSize(const ButtonGridOptions& options, const std::vector<Row>& rows, Vec2 blockSize) {
  const auto columns = options.form == Form::Modern
                           ? static_cast<int>(rows.front().size())
                           : ClassicButtonColumns(options.hasPuzzleSpecificButtons);
  return std::min(blockSize.y / static_cast<float>(rows.size()),
                  blockSize.x / static_cast<float>(columns));
}

float ShareOfCell(ButtonSlot slot, Form form) {
  const bool isMenuButton = slot == Back || slot == Settings || slot == Hint;
  return kButtonShareOfCell * (isMenuButton && form == Form::Modern ? kModernMenuButtonShare : 1);
}

}  // namespace

std::vector<ButtonPlace> PlaceButtons(const ButtonGridOptions& options, Vec2 blockSize) {
  const auto rows = options.form == Form::Modern ? ModernRows(options) : ClassicRows(options);
  const float cell = CellSize(options, rows, blockSize);

  std::vector<ButtonPlace> places;
  // In a modern block of 6 by 4 with six columns the cell is 1, so x runs from -2.5 to 2.5 and y
  // from 1.5 down to -1.5.
  float y = (blockSize.y - cell) / 2;
  for (const Row& row : rows) {
    float x = (cell - blockSize.x) / 2;
    for (ButtonSlot slot : row) {
      // A gap places nothing but still takes up its cell.
      if (slot != None) places.push_back({slot, {x, y}, cell * ShareOfCell(slot, options.form)});
      x += cell;
    }
    y -= cell;
  }
  return places;
}

}  // namespace lanternfold
