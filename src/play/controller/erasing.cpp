/*
 * Works on its own copy of the play state: an EntryMove ties that copy to the puzzle and the
 * rules, and the cells it hands out refer into the copy, so edits land there. An erase either
 * strips all layers from the given cells or first picks a single one, and reports whether
 * something went. Recycling walks the whole board instead and reports nothing. Layers are named by
 * Tool values, and the search for a layer and its removal both switch on them.
 */
#include "play/controller/erasing.h"

#include <algorithm>
#include <initializer_list>

#include "board/cells/cell_stamp.h"
#include "play/controller/entry_cells.h"
#include "play/controller/line_drawing.h"

namespace lanternfold::entry {
namespace {

// A layer goes by the name of the tool that writes it.
bool HasLayer(const EntryMove& move, GridPosition position, Tool layer) {
  const std::optional<EntryCell> cell = move.At(position);
  if (!cell) return false;
  const CellEntries& entries = cell->entries;
  switch (layer) {
    case Tool::FillCell:
      return entries.value > 0 && IsOpen(move.state, move.puzzle, position);
    case Tool::NoteCorner:
      return entries.CornerNoteCount(cell->rules) > 0;
    case Tool::NoteCenter:
      return entries.CenterNoteCount(cell->rules) > 0;
    case Tool::Highlighter:
      return !entries.highlights.empty() || entries.stampIndex > 0;
    default:
      return false;
  }
}

Tool OwnLayer(Hand hand) {
  using NoteType = SettingsManager::DefaultNoteType;
  // With the digit tool the default note type decides: unless it is Full, the eraser looks for
  // centre or corner notes before it looks for digits. Other tools stand for themselves.
  if (hand.tool != Tool::FillCell || hand.noteType == NoteType::Full) return hand.tool;
  return hand.noteType == NoteType::Center ? Tool::NoteCenter : Tool::NoteCorner;
}

Tool LayerToErase(const EntryMove& move, Positions cells, Hand hand) {
  // One cell with the layer is enough to choose it for the whole selection. With the corner note
  // tool in hand, when one cell holds a changeable 5 and another holds corner notes, the notes go
  // first and the 5 goes on the next such press.
  for (Tool layer : {OwnLayer(hand), Tool::FillCell, Tool::NoteCenter, Tool::NoteCorner}) {
    const auto hasLayer = [&](GridPosition cell) { return HasLayer(move, cell, layer); };
    if (std::ranges::any_of(cells, hasLayer)) return layer;
  }
  return Tool::Highlighter;
}

bool RemovePrimaryNotes(EntryCell& cell) {
  // This runs even when the list is empty, so a cell may change although the result is false.
  cell.entries.ResetNotation(cell.rules);
  return !std::exchange(cell.entries.notes, {}).empty();
}

// Whether there was something to remove.
bool RemoveLayer(EntryCell cell, Tool layer, const EntryRules& rules) {
  // The cell came by value, but its entries are a reference, so what follows changes the state.
  CellEntries& entries = cell.entries;
  const bool isCentred = entries.ShowsPrimaryListInCenter(cell.rules);
  switch (layer) {
    case Tool::FillCell: {
      const bool wasThere = entries.value != 0;
      cell.SetValue(0);
      return wasThere;
    }
    case Tool::NoteCorner:
      return !isCentred && RemovePrimaryNotes(cell);
    case Tool::NoteCenter:
      // Centre notes are the primary list when the cell shows that list in the centre, and
      // otherwise the secondary one.
      return isCentred ? RemovePrimaryNotes(cell)
                       : !std::exchange(entries.secondaryNotes, {}).empty();
    case Tool::Highlighter: {
      const bool wasThere = !entries.highlights.empty();
      entries.SetHighlight(0, rules.paintAdds);
      return wasThere;
    }
    case Tool::XTool: {
      const bool wasThere = entries.stampIndex != 0;
      entries.SetStamp(0, true, rules.stampColorIndex);
      return wasThere;
    }
    default:
      return false;
  }
}

bool Delete(EntryMove& move, Positions cells, std::initializer_list<Tool> layers) {
  bool changed = false;
  for (const GridPosition position : cells) {
    for (Tool layer : layers) {
      // This check guards the digit alone: notes, colours and stamps still come off a cell whose
      // digit is fixed.
      if (layer == Tool::FillCell && !IsOpen(move.state, move.puzzle, position)) continue;
      if (std::optional<EntryCell> cell = move.At(position)) {
        changed |= RemoveLayer(*cell, layer, move.rules);
      }
    }
  }
  return changed;
}

bool EraserPartialClear(EntryMove& move, Positions cells, Hand hand) {
  const Tool layer = LayerToErase(move, cells, hand);
  if (layer != Tool::Highlighter) return Delete(move, cells, {layer});
  const bool linesWent =
      RemoveLinesOn(move.state.drawnLines, std::vector<GridPosition>(cells.begin(), cells.end()));
  // Delete stands to the left of the "or", so it runs even when lines have already gone.
  return Delete(move, cells, {Tool::Highlighter, Tool::XTool}) || linesWent;
}

bool EraserFullClear(EntryMove& move, Positions cells) {
  return Delete(
      move, cells,
      {Tool::FillCell, Tool::NoteCorner, Tool::NoteCenter, Tool::Highlighter, Tool::XTool});
}

}  // namespace

Erased Erase(PlayState state, const PuzzleGrid& puzzle, Positions cells, Press press, Hand hand,
             const EntryRules& rules) {
  EntryMove move{state, puzzle, rules};
  // The two conditions must agree for a full clear: with eraserTapClearsAll set, a tap clears all
  // and a hold takes one layer; without it they swap.
  const bool removed = rules.eraserTapClearsAll == (press == Press::Tap)
                           ? EraserFullClear(move, cells)
                           : EraserPartialClear(move, cells, hand);
  return {std::move(state), removed};
}

PlayState Recycle(PlayState state, const PuzzleGrid& puzzle, Tool recycleTool,
                  const EntryRules& rules) {
  EntryMove move{state, puzzle, rules};
  const bool all = recycleTool == Tool::RecycleAll;
  for (const auto& [position, given] : puzzle.cells) {
    std::optional<EntryCell> cell = move.At(position);
    if (!cell) continue;
    CellEntries& entries = cell->entries;
    const bool isEmpty = entries.notes.empty() && entries.secondaryNotes.empty() &&
                         entries.value == 0 && entries.highlights.empty();
    if (all && !isEmpty) {
      entries.ClearNotes(cell->rules);
      cell->SetValue(0);
      entries.highlights.clear();
    }
    if (recycleTool == Tool::RecycleNotes) entries.ClearNotes(cell->rules);
    if (all || recycleTool == Tool::RecycleHighlights) entries.SetHighlight(0, rules.paintAdds);
    // Taking off the X takes off any stamp.
    if (all || recycleTool == Tool::RecycleXs) entries.SetStamp(0, false, entries.stampColorIndex);
  }
  return state;
}

}  // namespace lanternfold::entry
