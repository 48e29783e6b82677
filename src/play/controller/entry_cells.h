#pragma once

// The cells of a move being made, for the entry rules' own files.

#include <optional>
#include <vector>

#include "play/controller/entry.h"

namespace lanternfold::entry {

// One cell of the state being made, with the rules by which its entries change.
struct EntryCell {
  CellEntries& entries;
  CellRules rules;
  const Cell& cell;

  // A given that shows its digit keeps it, and takes no note.
  void SetValue(int digit) {
    if (!entries.ShowsGiven(rules)) entries.SetValue(digit);
  }
  void AddNote(int note) {
    if (!entries.ShowsGiven(rules)) entries.AddNote(note, rules);
  }
  void RemoveNote(int note, bool removeFromBoth = false) {
    entries.RemoveNote(note, removeFromBoth, rules);
  }
};

struct EntryMove {
  PlayState& state;
  const PuzzleGrid& puzzle;
  const EntryRules& rules;

  // None off the board.
  std::optional<EntryCell> At(GridPosition position) const {
    const std::optional<std::size_t> place = puzzle.cells.PlaceOf(position);
    if (!place || *place >= state.cells.size()) return std::nullopt;
    const Cell& cell = puzzle.cells.at(position);
    return EntryCell{state.cells[*place], rules.For(cell, puzzle.GetHighestDigit()), cell};
  }
  // Those of `positions` that are on the board, in their order.
  std::vector<EntryCell> Cells(Positions positions) const {
    std::vector<EntryCell> cells;
    for (const GridPosition position : positions) {
      if (std::optional<EntryCell> cell = At(position)) cells.push_back(*cell);
    }
    return cells;
  }
  // Without the givens.
  std::vector<EntryCell> OpenCells(Positions positions) const {
    std::vector<EntryCell> open;
    for (const EntryCell& cell : Cells(positions)) {
      if (!cell.cell.isGiven) open.push_back(cell);
    }
    return open;
  }
};

}  // namespace lanternfold::entry
