/*
 * Computes the play state that follows from each kind of entry: digits, notes, colours, stamps and
 * notations. Each of these functions takes the state by value, changes that copy through an
 * EntryMove laid over it and returns it, so the caller's state is untouched until it adopts the
 * result. The Toggle functions first look at the whole group of cells to choose between adding and
 * removing, then do the same to all of them, while the Mark functions are told the direction for
 * one cell. Where the result is optional, none means that the entry was refused or had nothing to
 * do.
 */
#include "play/controller/entry.h"

#include <algorithm>
#include <cstdlib>

#include "board/cells/cell_stamp.h"
#include "play/controller/entry_cells.h"
#include "services/theme/theme_manager.h"
#include "support/lists.h"

namespace lanternfold::entry {
namespace {

using Notation = NotesNotation;
using NoteType = SettingsManager::DefaultNoteType;

// A note tool decides first. Failing that, single notation keeps the one the cell has, and double
// notation follows the hand's note type, where anything but Center means corner notes.
Notation NotationFor(const EntryCell& cell, Hand hand, const EntryRules& rules) {
  if (IsNoteTool(hand.tool)) return NotationOf(hand.tool);
  if (rules.isSingleNotation) return cell.entries.notation;
  return hand.noteType == NoteType::Center ? Notation::NotesCenter : Notation::NotesCorner;
}

// A note and its negative exclude each other: adding 5 first takes off -5, and adding -5 takes off
// 5.
void AddNoteInPlaceOfOpposite(EntryCell& cell, int note) {
  // A cell that loses its last note forgets its notation.
  const Notation notation = cell.entries.notation;
  cell.RemoveNote(-note);
  cell.entries.notation = notation;
  cell.AddNote(note);
}

// Tells whether entering a digit over its own note only removes that note. Under
// RemovesNoteUnlessLast, a cell with notes 5 and 7 loses the 5, while a cell with 5 as its one
// note, counted over both lists, is filled with the digit.
bool NoteGoesFirst(const EntryCell& cell, int digit, const EntryRules& rules) {
  if (!cell.entries.ContainsNote(digit, false, cell.rules)) return false;
  return rules.digitOnNote == DigitOnNote::RemovesNote ||
         (rules.digitOnNote == DigitOnNote::RemovesNoteUnlessLast &&
          cell.entries.notes.size() + cell.entries.secondaryNotes.size() > 1);
}

void Fill(EntryCell& cell, int digit) {
  cell.SetValue(digit);
  cell.entries.ClearNotes(cell.rules);
}

void ToggleNote(EntryMove& move, Positions cells, int note, Hand hand) {
  // An EntryCell is a handle onto the state's entries, so changing the loop's copy changes the
  // state. All cells get their notation before the check below, so that the check and the change
  // work on the same one.
  for (EntryCell cell : move.Cells(cells)) {
    cell.entries.notation = NotationFor(cell, hand, move.rules);
  }
  // One cell without a digit that lacks the note makes the whole entry an addition. Cells with a
  // digit have no say in this and receive no note.
  const bool adding = std::ranges::any_of(move.Cells(cells), [&](const EntryCell& cell) {
    return cell.entries.value == 0 && !HasNote(cell.entries, cell.rules, note);
  });
  for (EntryCell cell : move.Cells(cells)) {
    if (!adding) {
      cell.RemoveNote(note);
    } else if (cell.entries.value == 0) {
      AddNoteInPlaceOfOpposite(cell, note);
    }
  }
}

// The checks run in this order: the digit already there is cleared to 0, then a matching note may
// go in place of the entry, and only then is the cell filled. Notes in other cells are touched
// only in that last case.
void ToggleDigit(EntryMove& move, EntryCell cell, int digit) {
  if (cell.entries.value == digit) return cell.SetValue(0);
  if (NoteGoesFirst(cell, digit, move.rules)) return cell.RemoveNote(digit, true);
  Fill(cell, digit);
  if (!move.rules.removesSeenNotes) return;
  // The fog is worked out after the digit has gone in, so it belongs to the board with that digit
  // on it.
  const std::vector<GridPosition> fog = FogPositions(move.state, move.puzzle);
  for (const GridPosition seen : move.puzzle.GetRestrictedPositions(cell.cell, digit, fog)) {
    if (std::optional<EntryCell> other = move.At(seen)) other->RemoveNote(digit, true);
  }
}

// With 5 entered over cells holding 5 and nothing, the second is filled and the first is left
// alone; entered again, both are cleared. Unlike ToggleDigit, this neither removes a note first
// nor clears notes in the cells seen.
void ToggleDigitOnAll(EntryMove& move, Positions cells, int digit) {
  const auto open = move.OpenCells(cells);
  const auto lacksDigit = [&](const EntryCell& cell) { return cell.entries.value != digit; };
  const bool adding = std::ranges::any_of(open, lacksDigit);
  for (EntryCell cell : open) {
    if (!adding) {
      cell.SetValue(0);
    } else if (lacksDigit(cell)) {
      Fill(cell, digit);
    }
  }
}

}  // namespace

EntryRules RulesInForce() {
  using Settings = SettingsManager;
  const Settings& settings = *Settings::instance;
  // Indexed by the numeric value of removeNotePriority, so this list must keep the order of that
  // setting's values and grow with them.
  constexpr DigitOnNote kDigitOnNote[] = {DigitOnNote::RemovesNote,
                                          DigitOnNote::RemovesNoteUnlessLast, DigitOnNote::Fills};
  return {
      .isSingleNotation = settings.doubleNoteNotation == Settings::DoubleNoteNotation::Single,
      .preferredNotation = settings.defaultNoteType == Settings::DefaultNoteType::Corner
                               ? Notation::NotesCorner
                               : Notation::NotesCenter,
      .digitOnNote = kDigitOnNote[static_cast<int>(settings.removeNotePriority)],
      .removesSeenNotes = settings.removeRestrictedNotes == Settings::RemoveRestrictedNotes::On,
      .eraserTapClearsAll = settings.eraserTap == Settings::EraserTap::FullClear,
      .paintAdds = ContextOptions::paintAdd,
      .stampColorIndex = ContextOptions::stampColorIndex,
      .paletteSize = static_cast<int>(ThemeManager::GetHighlightColors().size()),
      .isToolMode = IsToolMode(),
  };
}

Hand HandOf(const ToolState& tools, Modifiers held) {
  return {tools.InEffect(held), tools.currentNoteType};
}

// A given under fog counts as open, so the player can enter something there before its digit is
// seen.
bool IsOpen(const PlayState& state, const PuzzleGrid& puzzle, GridPosition position) {
  const Cell* cell = puzzle.cells.Find(position);
  return cell && (!cell->isGiven || IsCoveredByFog(state, puzzle, position));
}

bool HasNote(const CellEntries& entries, const CellRules& rules, int note) {
  return entries.ContainsNote(note, !rules.isSingleNotation, rules);
}

Notation NotationOf(Tool noteTool) {
  return noteTool == Tool::NoteCorner ? Notation::NotesCorner : Notation::NotesCenter;
}

std::optional<PlayState> EnterNumber(PlayState state, const PuzzleGrid& puzzle, Positions cells,
                                     int number, bool note, Hand hand, const EntryRules& rules) {
  const bool isPair = number == kOneNineNote;
  if (cells.empty() || (isPair && !rules.isToolMode)) return std::nullopt;
  // Whatever chose it, a number the board does not have goes in neither as a digit nor a note.
  if (!isPair && std::abs(number) > puzzle.GetHighestDigit()) return std::nullopt;
  EntryMove move{state, puzzle, rules};
  // With the fill tool and the Full note type, the number goes in as a digit even if `note` is
  // set. The 1-9 pair is always entered as a note.
  const bool fillsAll = hand.tool == Tool::FillCell && hand.noteType == NoteType::Full;
  if (isPair || (note && !fillsAll)) {
    ToggleNote(move, cells, number, hand);
  } else if (cells.size() > 1) {
    // Several cells are not tested for being open here, so the result is a state even when none of
    // them could change. A single closed cell gives none instead.
    ToggleDigitOnAll(move, cells, number);
  } else if (IsOpen(state, puzzle, cells.front())) {
    ToggleDigit(move, *move.At(cells.front()), number);
  } else {
    return std::nullopt;
  }
  return state;
}

PlayState ToggleOneNine(PlayState state, const PuzzleGrid& puzzle, Positions cells,
                        const EntryRules& rules) {
  EntryMove move{state, puzzle, rules};
  const auto open = move.OpenCells(cells);
  // A cell with either end of the pair among its centre notes counts as having it; one open cell
  // with neither makes the entry an addition.
  const bool adding = std::ranges::any_of(open, [](const EntryCell& cell) {
    return !cell.entries.ContainsCenterNote(1, cell.rules) &&
           !cell.entries.ContainsCenterNote(cell.rules.highestDigit, cell.rules);
  });
  for (EntryCell cell : open) {
    rules.isSingleNotation ? cell.entries.ClearNotes(cell.rules)
                           : cell.entries.ClearCenterNotes(cell.rules);
    // On a board up to 9 this removes the corner notes 2 to 8, and under double notation corner
    // notes 1 and 9 stay. The notation is set again on each pass because removing the last note
    // makes the cell forget it.
    for (int digit : DigitSet::Between(2, cell.rules.highestDigit - 1)) {
      cell.entries.notation = Notation::NotesCorner;
      cell.RemoveNote(digit);
    }
    if (!adding) continue;
    cell.entries.notation = Notation::NotesCenter;
    cell.AddNote(kOneNineNote);
  }
  return state;
}

std::optional<PlayState> ClearCell(PlayState state, const PuzzleGrid& puzzle, GridPosition cell,
                                   const EntryRules& rules) {
  if (!IsOpen(state, puzzle, cell)) return std::nullopt;
  const EntryMove move{state, puzzle, rules};
  const std::optional<EntryCell> entries = move.At(cell);
  // Clear changes the copied state and its result tells whether to hand that copy back, so a cell
  // with nothing to clear makes no move.
  if (!entries || !entries->entries.Clear(entries->rules)) return std::nullopt;
  return state;
}

PlayState ToggleX(PlayState state, const PuzzleGrid& puzzle, Positions cells) {
  // Default rules are enough, since nothing done here depends on the player's settings.
  const EntryRules anyRules;
  EntryMove move{state, puzzle, anyRules};
  // Any other stamp counts as lacking the X and is replaced by it. Taking the X off sets stamp 0,
  // and each cell keeps its own stamp colour either way.
  const bool adding = !std::ranges::all_of(
      move.Cells(cells), [](const EntryCell& cell) { return cell.entries.stampIndex == kXStamp; });
  for (EntryCell cell : move.Cells(cells)) {
    cell.entries.SetStamp(adding ? kXStamp : 0, false, cell.entries.stampColorIndex);
  }
  return state;
}

PlayState ToggleColor(PlayState state, const PuzzleGrid& puzzle, Positions cells, int colorNumber,
                      const EntryRules& rules) {
  if (!IsInPalette(colorNumber, rules)) return state;
  EntryMove move{state, puzzle, rules};
  const bool adding = std::ranges::any_of(move.Cells(cells), [&](const EntryCell& cell) {
    return NeedsColor(cell.entries, colorNumber, rules);
  });
  for (EntryCell cell : move.Cells(cells)) {
    // A negative number asks SetHighlight to take the colour off.
    cell.entries.SetHighlight(adding ? colorNumber : -colorNumber, rules.paintAdds);
  }
  return state;
}

PlayState ToggleStamp(PlayState state, const PuzzleGrid& puzzle, Positions cells, int stampIndex,
                      const EntryRules& rules) {
  if (stampIndex < 0 || stampIndex > kStampCount) return state;
  EntryMove move{state, puzzle, rules};
  // HasStamp compares the colour too, so the same stamp in another colour is recoloured instead of
  // removed.
  const bool removing = std::ranges::all_of(move.Cells(cells), [&](const EntryCell& cell) {
    return HasStamp(cell.entries, stampIndex, rules);
  });
  for (EntryCell cell : move.Cells(cells)) {
    cell.entries.SetStamp(stampIndex, removing, rules.stampColorIndex);
  }
  return state;
}

PlayState MarkX(PlayState state, const PuzzleGrid& puzzle, GridPosition cell, bool on) {
  const EntryRules anyRules;
  // For a position without entries At gives none, and the state is returned unchanged.
  if (std::optional<EntryCell> marked = EntryMove{state, puzzle, anyRules}.At(cell)) {
    marked->entries.SetStamp(on ? kXStamp : 0, false, marked->entries.stampColorIndex);
  }
  return state;
}

PlayState MarkOneNine(PlayState state, const PuzzleGrid& puzzle, GridPosition cell, bool on,
                      const EntryRules& rules) {
  if (std::optional<EntryCell> marked = EntryMove{state, puzzle, rules}.At(cell)) {
    // The notation comes first so that the pair is added to, or removed from, the centre notes.
    marked->entries.notation = Notation::NotesCenter;
    on ? marked->AddNote(kOneNineNote) : marked->RemoveNote(kOneNineNote);
  }
  return state;
}

PlayState MarkStamp(PlayState state, const PuzzleGrid& puzzle, GridPosition cell, int stampIndex,
                    bool on, const EntryRules& rules) {
  if (stampIndex < 0 || stampIndex > kStampCount) return state;
  if (std::optional<EntryCell> marked = EntryMove{state, puzzle, rules}.At(cell)) {
    marked->entries.SetStamp(stampIndex, !on, rules.stampColorIndex);
  }
  return state;
}

PlayState MarkColor(PlayState state, const PuzzleGrid& puzzle, GridPosition cell, int colorNumber,
                    bool on, const EntryRules& rules) {
  if (!IsInPalette(colorNumber, rules)) return state;
  if (std::optional<EntryCell> marked = EntryMove{state, puzzle, rules}.At(cell)) {
    marked->entries.SetHighlight(on ? colorNumber : -colorNumber, rules.paintAdds);
  }
  return state;
}

// Sets the notation even on a cell without notes, so that the next note goes in under it.
// SetNotation, in contrast, passes over such cells.
PlayState ChooseNotation(PlayState state, const PuzzleGrid& puzzle, GridPosition cell,
                         NotesNotation notation) {
  const EntryRules anyRules;
  if (std::optional<EntryCell> chosen = EntryMove{state, puzzle, anyRules}.At(cell)) {
    chosen->entries.notation = notation;
  }
  return state;
}

PlayState SetNotation(PlayState state, const PuzzleGrid& puzzle, Positions cells,
                      NotesNotation notation) {
  const EntryRules anyRules;
  EntryMove move{state, puzzle, anyRules};
  for (EntryCell cell : move.Cells(cells)) {
    if (!cell.entries.notes.empty() || !cell.entries.secondaryNotes.empty()) {
      cell.entries.notation = notation;
    }
  }
  return state;
}

// Writes values without asking IsOpen and without the ClearNotes call that Fill makes.
PlayState FillInSolution(PlayState state, const PuzzleGrid& puzzle, const EntryRules& rules) {
  EntryMove move{state, puzzle, rules};
  for (const auto& [position, cell] : puzzle.cells) {
    if (std::optional<EntryCell> entries = move.At(position)) entries->SetValue(cell.value);
  }
  return state;
}

bool HasStamp(const CellEntries& entries, int stampIndex, const EntryRules& rules) {
  return entries.stampIndex == stampIndex && entries.stampColorIndex == rules.stampColorIndex;
}

// The palette's colours all differ, so a colour is known by its number.
bool HasColor(const CellEntries& entries, int colorNumber) {
  return ListContains(entries.highlights, colorNumber);
}

// With paintAdds off, a cell with {3} doesn't need 3 but one with {3, 5} does, because painting it
// would still remove the 5. With paintAdds on, neither needs it.
bool NeedsColor(const CellEntries& entries, int colorNumber, const EntryRules& rules) {
  return !HasColor(entries, colorNumber) || (!rules.paintAdds && entries.highlights.size() > 1);
}

// Colours count from 1. Refusing 0 and below leaves the negative numbers free to mean removal.
bool IsInPalette(int colorNumber, const EntryRules& rules) {
  return colorNumber >= 1 && colorNumber <= rules.paletteSize;
}

}  // namespace lanternfold::entry
