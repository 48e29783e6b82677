// A cell's pencil marks, and the texts that show them.

#include <string_view>

#include "board/cells/cell_cage_object.h"
#include "board/cells/cell_object.h"
#include "engine/text/text.h"
#include "model/digit_set.h"
#include "services/settings_manager.h"
#include "support/debug_log.h"
#include "support/lists.h"

namespace lanternfold {
namespace {

using Notes = std::vector<int>;

bool IsSingleNotation() {
  return SettingsManager::instance->doubleNoteNotation ==
         SettingsManager::DoubleNoteNotation::Single;
}

// `highest` is the second digit of kOneNineNote.
Notes EntriesOf(int note, int highest) {
  return note == kOneNineNote ? Notes{1, highest} : Notes{note};
}

bool Holds(const Notes& notes, int note, int highest = kMaxDigit) {
  if (note == kOneNineNote) return Holds(notes, 1) && Holds(notes, highest);
  return ListContains(notes, note);
}

bool Mentions(const Notes& notes, int digit) { return Holds(notes, digit) || Holds(notes, -digit); }

// `ink` is the colour of struck-out notes.
std::string NegativeForm(int digit, Color ink) {
  return "<color=#" + ink.ToHex() + ">" + std::to_string(digit) + "</color>";
}

// A digit that is both noted and ruled out shows as noted.
std::string PlainOrNegativeForm(const Notes& notes, int digit, Color ink) {
  return !Holds(notes, digit) && Holds(notes, -digit) ? NegativeForm(digit, ink)
                                                      : std::to_string(digit);
}

// Three lines: the digits share the first and the last, and leave the middle to the centre notes.
std::string CornerText(const Notes& notes, Color ink) {
  DigitSet digits;
  for (const int digit : DigitSet::All()) {
    if (Mentions(notes, digit)) digits.Add(digit);
  }
  const bool needsTwoRows = digits.Count() > 2;
  std::string text;
  int written = 0;
  for (const int digit : digits) {
    text += Holds(notes, -digit) ? NegativeForm(digit, ink) : std::to_string(digit);
    if (++written == (digits.Count() + 1) / 2 && needsTwoRows) text += "\n\n";
  }
  return needsTwoRows ? text : text + "\n\n\n";
}

// Three rows of three, in which every digit has its place.
std::string BlockText(const Notes& notes, Color ink) {
  std::string text;
  for (const int digit : DigitSet::All()) {
    text += Mentions(notes, digit) ? "<alpha=#ff>" : "<alpha=#00>";
    text += PlainOrNegativeForm(notes, digit, ink);
    if (digit % 3 == 0) text += '\n';
  }
  return text;
}

std::string CenterText(const Notes& notes, Color ink) {
  std::string text;
  for (const int digit : DigitSet::All()) {
    if (Mentions(notes, digit)) text += PlainOrNegativeForm(notes, digit, ink);
  }
  return text;
}

// Pushes the first row of notes past a label in the corner: a cage's sum or a corner text.
constexpr std::string_view kRoomForLabel = "     ";

}  // namespace

void CellObject::AddNote(int n) {
  if (ShowsGiven()) return;
  if (IsSingleNotation() && value_ > 0) {
    const int digit = value_;
    SetValue(0);
    AddUnique(pencilMarks_, digit);
  }
  for (const int entry : EntriesOf(n, HighestDigit())) {
    AddUnique(TakesSecondaryNotes() ? secondaryPencilMarks_ : pencilMarks_, entry);
  }
  UpdateVisuals();
}

void CellObject::RemoveNote(int n, bool removeFromBoth) {
  for (const int entry : EntriesOf(n, HighestDigit())) {
    if (removeFromBoth || !TakesSecondaryNotes()) std::erase(pencilMarks_, entry);
    if (removeFromBoth || TakesSecondaryNotes()) std::erase(secondaryPencilMarks_, entry);
  }
  UpdateVisuals();
  if (pencilMarks_.empty() && (IsSingleNotation() || secondaryPencilMarks_.empty())) {
    ResetNotesType();
  }
}

void CellObject::SetNotesNotation(NotesNotation notation) {
  DebugLog("setting notes notation to: ",
           notation == NotesNotation::NotesCorner ? "NotesCorner" : "NotesCenter");
  notesType = notation;
  UpdateVisuals();
}

bool CellObject::ContainsNote(int n, bool matchNotationType) const {
  if (matchNotationType) {
    return Holds(TakesSecondaryNotes() ? secondaryPencilMarks_ : pencilMarks_, n, HighestDigit());
  }
  if (n == kOneNineNote) return ContainsNote(1) && ContainsNote(HighestDigit());
  return Holds(pencilMarks_, n) || Holds(secondaryPencilMarks_, n);
}

bool CellObject::ContainsCornerNote(int n) const {
  return !ShowsPrimaryListInCenter() && Holds(pencilMarks_, n, HighestDigit());
}

int CellObject::HighestDigit() const {
  constexpr int kSmallBoard = 6;
  return puzzle && puzzle->GetGridSize() == kSmallBoard ? kSmallBoard : kMaxDigit;
}

bool CellObject::ContainsCenterNote(int n) const {
  if (!IsSingleNotation()) return Holds(secondaryPencilMarks_, n, HighestDigit());
  return ShowsPrimaryListInCenter() && Holds(pencilMarks_, n, HighestDigit());
}

int CellObject::GetCornerNoteCount() const {
  return ShowsPrimaryListInCenter() ? 0 : GetNumNotes();
}

int CellObject::GetCenterNoteCount() const {
  if (!IsSingleNotation()) return GetNumSecondaryNotes();
  return ShowsPrimaryListInCenter() ? GetNumNotes() : 0;
}

void CellObject::ClearNotes() {
  pencilMarks_.clear();
  ClearCenterNotes();
}

void CellObject::ClearCenterNotes() {
  if (ShowsPrimaryListInCenter()) pencilMarks_.clear();
  secondaryPencilMarks_.clear();
  UpdateVisuals();
  ResetNotesType();
}

bool CellObject::ShowsPrimaryListInCenter() const {
  return IsSingleNotation() && notesType == NotesNotation::NotesCenter;
}

bool CellObject::TakesSecondaryNotes() const {
  return !IsSingleNotation() && notesType == NotesNotation::NotesCenter;
}

void CellObject::ResetNotesType() {
  const bool prefersCorner =
      SettingsManager::instance->defaultNoteType == SettingsManager::DefaultNoteType::Corner;
  notesType = prefersCorner ? NotesNotation::NotesCorner : NotesNotation::NotesCenter;
}

void CellObject::UpdateNoteTexts() {
  const bool isCentred = ShowsPrimaryListInCenter();
  std::string primary;
  if (value_ <= 0 && !pencilMarks_.empty()) {
    primary = isCentred
                  ? CenterText(pencilMarks_, negativeInk_)
                  : std::string(HasCornerLabel() ? kRoomForLabel : "") +
                        (IsSingleNotation() ? BlockText : CornerText)(pencilMarks_, negativeInk_);
  }
  views.notesText->SetText(std::move(primary));
  views.notesText->Set(&TextStyle::horizontal,
                       isCentred ? HorizontalAlign::Center : HorizontalAlign::Flush);
  views.secondaryNotesText->SetText(value_ <= 0 ? CenterText(secondaryPencilMarks_, negativeInk_)
                                                : "");
}

bool CellObject::HasCornerLabel() const {
  if (IsCoveredByFog()) return false;
  if (cagePiece_ && !cagePiece_->Label().empty()) return true;
  const CellData* const data = puzzle->cellData.Find(cell.position);
  return data && data->cellDataType == "cornerText";
}

}  // namespace lanternfold
