#pragma once

// What digits, notes, colours and marks do to the selected cells, as functions from one play state
// to the next. Each works as a switch: when all the cells already have the thing, it comes off.
// The caller shows the next state and records it in the history.

#include <optional>
#include <span>

#include "model/play/entry_rules.h"
#include "model/play/play_state.h"
#include "model/puzzle/puzzle_grid.h"
#include "play/controller/play_board.h"
#include "play/controller/tool_state.h"

namespace lanternfold::entry {

using Positions = std::span<const GridPosition>;

// What the player holds as the move is made.
struct Hand {
  Tool tool = Tool::FillCell;  // In effect, with the modifier keys held.
  SettingsManager::DefaultNoteType noteType = SettingsManager::DefaultNoteType::Corner;
};

// The settings and the pad's options as they stand now.
EntryRules RulesInForce();
Hand HandOf(const ToolState& tools, Modifiers held);

// Whether the player may change the cell's digit. A given under fog must not give itself away.
bool IsOpen(const PlayState& state, const PuzzleGrid& puzzle, GridPosition position);
// In the kind of note that the cell takes now.
bool HasNote(const CellEntries& entries, const CellRules& rules, int note);
// The kind of note that NoteCorner or NoteCenter writes.
NotesNotation NotationOf(Tool noteTool);

// Enters a digit, or with `note` a note, which may be negative. In tool mode kOneNineNote enters
// that pair. None when the number does not apply to these cells at all, as a digit above the
// board's highest does not.
std::optional<PlayState> EnterNumber(PlayState state, const PuzzleGrid& puzzle, Positions cells,
                                     int number, bool note, Hand hand, const EntryRules& rules);
PlayState ToggleOneNine(PlayState state, const PuzzleGrid& puzzle, Positions cells,
                        const EntryRules& rules);
// Removes the notes, the digit and the colour marks of a cell that the player may change. None when
// it has none of them, or may not be changed.
std::optional<PlayState> ClearCell(PlayState state, const PuzzleGrid& puzzle, GridPosition cell,
                                   const EntryRules& rules);
PlayState ToggleX(PlayState state, const PuzzleGrid& puzzle, Positions cells);
// A colour beyond the palette changes nothing.
PlayState ToggleColor(PlayState state, const PuzzleGrid& puzzle, Positions cells, int colorNumber,
                      const EntryRules& rules);
PlayState ToggleStamp(PlayState state, const PuzzleGrid& puzzle, Positions cells, int stampIndex,
                      const EntryRules& rules);

// The marks of a drag, one cell at a time: each puts its mark on the cell, or with `on` false takes
// it off. The X keeps the cell's stamp colour; a stamp takes the chosen one.
PlayState MarkX(PlayState state, const PuzzleGrid& puzzle, GridPosition cell, bool on);
PlayState MarkOneNine(PlayState state, const PuzzleGrid& puzzle, GridPosition cell, bool on,
                      const EntryRules& rules);
PlayState MarkStamp(PlayState state, const PuzzleGrid& puzzle, GridPosition cell, int stampIndex,
                    bool on, const EntryRules& rules);
PlayState MarkColor(PlayState state, const PuzzleGrid& puzzle, GridPosition cell, int colorNumber,
                    bool on, const EntryRules& rules);
// The kind of note that one cell takes next, whatever it holds now.
PlayState ChooseNotation(PlayState state, const PuzzleGrid& puzzle, GridPosition cell,
                         NotesNotation notation);

// Under single notation, shows the notes of the cells that have any in the corners or the centre.
PlayState SetNotation(PlayState state, const PuzzleGrid& puzzle, Positions cells,
                      NotesNotation notation);
// Every cell that is not a shown given takes its solution digit.
PlayState FillInSolution(PlayState state, const PuzzleGrid& puzzle, const EntryRules& rules);

// In the stamp colour that is chosen now.
bool HasStamp(const CellEntries& entries, int stampIndex, const EntryRules& rules);
bool HasColor(const CellEntries& entries, int colorNumber);
// Painting would change the cell: it lacks the colour, or has others that the colour replaces.
bool NeedsColor(const CellEntries& entries, int colorNumber, const EntryRules& rules);
bool IsInPalette(int colorNumber, const EntryRules& rules);

}  // namespace lanternfold::entry
