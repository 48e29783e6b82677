#include "play/controller/entry.h"

#include <algorithm>

#include "services/theme/theme_manager.h"

namespace lanternfold::entry {
namespace {

using Notation = CellObject::NotesNotation;

bool KeepsNoteKindsApart() {
  return SettingsManager::instance->doubleNoteNotation == Settings::DoubleNoteNotation::Double;
}

Notation NotationFor(const CellObject& cell, const ToolState& tools) {
  if (const Tool tool = tools.InEffect(); IsNoteTool(tool)) return NotationOf(tool);
  if (!KeepsNoteKindsApart()) return cell.NotesType();
  return tools.currentNoteType == Settings::DefaultNoteType::Center ? Notation::NotesCenter
                                                                    : Notation::NotesCorner;
}

void AddNoteInPlaceOfOpposite(CellObject& cell, int note) {
  // A cell that loses its last note forgets its notation.
  const Notation notation = cell.NotesType();
  cell.RemoveNote(-note);
  cell.SetNotesNotation(notation);
  cell.AddNote(note);
}

bool NoteGoesFirst(const CellObject& cell, int digit) {
  if (!cell.ContainsNote(digit)) return false;
  const auto priority = SettingsManager::instance->removeNotePriority;
  return priority == Settings::RemoveNotePriority::RemoveNoteAlways ||
         (priority == Settings::RemoveNotePriority::FillCellLastNote &&
          cell.GetNumNotes() + cell.GetNumSecondaryNotes() > 1);
}

void Fill(CellObject& cell, int digit) {
  cell.SetValue(digit);
  cell.ClearNotes();
}

void RemoveRestrictedNotes(const CellObject& cell, int digit, const PlayBoard& board) {
  for (CellObject* seen : board.RestrictedCells(cell, digit, board.FogPositions())) {
    seen->RemoveNote(digit, true);
  }
}

std::vector<CellObject*> WithoutGivens(Cells cells) {
  std::vector<CellObject*> open(cells.begin(), cells.end());
  std::erase_if(open, [](const CellObject* cell) { return cell->IsGiven(); });
  return open;
}

void ToggleNote(Cells cells, int note, const ToolState& tools) {
  for (CellObject* cell : cells) cell->SetNotesNotation(NotationFor(*cell, tools));
  const bool adding = std::ranges::any_of(cells, [&](const CellObject* cell) {
    return cell->GetValue() == 0 && !HasNote(*cell, note);
  });
  for (CellObject* cell : cells) {
    if (!adding) {
      cell->RemoveNote(note);
    } else if (cell->GetValue() == 0) {
      AddNoteInPlaceOfOpposite(*cell, note);
    }
  }
}

void ToggleDigit(CellObject& cell, int digit, const PlayBoard& board) {
  if (cell.GetValue() == digit) return cell.SetValue(0);
  if (NoteGoesFirst(cell, digit)) return cell.RemoveNote(digit, true);
  Fill(cell, digit);
  if (SettingsManager::instance->removeRestrictedNotes == Settings::RemoveRestrictedNotes::On) {
    RemoveRestrictedNotes(cell, digit, board);
  }
}

void ToggleDigitOnAll(Cells cells, int digit) {
  const auto open = WithoutGivens(cells);
  const auto lacksDigit = [&](const CellObject* cell) { return cell->GetValue() != digit; };
  const bool adding = std::ranges::any_of(open, lacksDigit);
  for (CellObject* cell : open) {
    if (!adding) {
      cell->SetValue(0);
    } else if (lacksDigit(cell)) {
      Fill(*cell, digit);
    }
  }
}

}  // namespace

bool IsOpen(const CellObject& cell) { return !cell.IsGiven() || cell.IsCoveredByFog(); }

bool HasNote(const CellObject& cell, int note) {
  return cell.ContainsNote(note, KeepsNoteKindsApart());
}

Notation NotationOf(Tool noteTool) {
  return noteTool == Tool::NoteCorner ? Notation::NotesCorner : Notation::NotesCenter;
}

bool EnterNumber(Cells cells, int number, bool note, const ToolState& tools,
                 const PlayBoard& board) {
  const bool isPair = number == kOneNineNote;
  if (cells.empty() || (isPair && !IsToolMode())) return false;
  const bool fillsAll = tools.InEffect() == Tool::FillCell &&
                        tools.currentNoteType == Settings::DefaultNoteType::Full;
  if (isPair || (note && !fillsAll)) {
    ToggleNote(cells, number, tools);
  } else if (cells.size() > 1) {
    ToggleDigitOnAll(cells, number);
  } else if (IsOpen(*cells.front())) {
    ToggleDigit(*cells.front(), number, board);
  } else {
    return false;
  }
  return true;
}

void ToggleOneNine(Cells cells) {
  const auto open = WithoutGivens(cells);
  const bool adding = std::ranges::any_of(open, [](const CellObject* cell) {
    return !cell->ContainsCenterNote(1) && !cell->ContainsCenterNote(cell->HighestDigit());
  });
  for (CellObject* cell : open) {
    KeepsNoteKindsApart() ? cell->ClearCenterNotes() : cell->ClearNotes();
    for (int digit : DigitSet::Between(2, cell->HighestDigit() - 1)) {
      cell->SetNotesNotation(Notation::NotesCorner);
      cell->RemoveNote(digit);
    }
    if (!adding) continue;
    cell->SetNotesNotation(Notation::NotesCenter);
    cell->AddNote(kOneNineNote);
  }
}

void ToggleX(Cells cells) {
  const bool adding = !std::ranges::all_of(cells, &CellObject::IsBackgroundX);
  for (CellObject* cell : cells) cell->SetBackgroundX(adding);
}

void ToggleColor(Cells cells, int colorNumber) {
  const bool adding = std::ranges::any_of(
      cells, [&](const CellObject* cell) { return NeedsColor(*cell, colorNumber); });
  for (CellObject* cell : cells) cell->SetHighlight(adding ? colorNumber : -colorNumber);
}

void ToggleStamp(Cells cells, int stampIndex) {
  const bool removing = std::ranges::all_of(
      cells, [&](const CellObject* cell) { return HasStamp(*cell, stampIndex); });
  for (CellObject* cell : cells) {
    cell->SetStamp(stampIndex, removing, ContextOptions::stampColorIndex);
  }
}

bool HasStamp(const CellObject& cell, int stampIndex) {
  return cell.GetStampIndex() == stampIndex &&
         cell.GetStampColorIndex() == ContextOptions::stampColorIndex;
}

bool HasColor(const CellObject& cell, int colorNumber) {
  return cell.ContainsHighlight(ThemeManager::GetHighlightColors().at(colorNumber - 1));
}

bool NeedsColor(const CellObject& cell, int colorNumber) {
  return !HasColor(cell, colorNumber) || (!ContextOptions::paintAdd && cell.GetNumHighlights() > 1);
}

bool IsInPalette(int colorNumber) {
  return colorNumber >= 1 && colorNumber <= std::ssize(ThemeManager::GetHighlightColors());
}

}  // namespace lanternfold::entry
