// A cell's pencil marks, and the texts that show them.

#include <string_view>

#include "board/cells/cell_cage_object.h"
#include "board/cells/cell_object.h"
#include "engine/text/text.h"
#include "model/puzzle/digit_set.h"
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

// A note is stored as its digit, and a ruled-out digit as the negative: 4 is noted, -4 is struck
// out.
bool Holds(const Notes& notes, int note) { return HoldsNote(notes, note); }
bool Mentions(const Notes& notes, int digit) { return MentionsDigit(notes, digit); }

// `ink` is the colour of struck-out notes.
std::string NegativeForm(int digit, Color ink) {
  // The colour becomes part of the text itself, so a change of ink shows only once the text is
  // built again. UpdateInks calls UpdateNoteTexts for that reason.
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
    // The first row takes the larger half: 1 to 5 break after (5 + 1) / 2 = 3 digits, giving 123,
    // an empty line, then 45.
    if (++written == (digits.Count() + 1) / 2 && needsTwoRows) text += "\n\n";
  }
  // One or two digits stay together in the first row, and the breaks after them stand in for the
  // lower lines.
  return needsTwoRows ? text : text + "\n\n\n";
}

// Three rows of three, in which every digit has its place.
std::string BlockText(const Notes& notes, Color ink) {
  std::string text;
  for (const int digit : DigitSet::All()) {
    // Digits without a note are written fully transparent instead of being left out, so a lone 5
    // still stands in the middle of the block.
    text += Mentions(notes, digit) ? "<alpha=#ff>" : "<alpha=#00>";
    text += PlainOrNegativeForm(notes, digit, ink);
    if (digit % 3 == 0) text += '\n';
  }
  return text;
}

// The digits follow one another in the set's order without gaps, and an empty list gives an empty
// text.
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
  // A cell that shows its given takes no notes: the call ends before anything is changed or
  // repainted.
  if (ShowsGiven()) return;
  if (IsSingleNotation() && Own().value > 0) manager->OnCellValueChanged();
  Own().AddNote(n, Rules());
  UpdateVisuals();
}

void CellObject::RemoveNote(int n, bool removeFromBoth) {
  Own().RemoveNote(n, removeFromBoth, Rules());
  UpdateVisuals();
}

void CellObject::SetNotesNotation(NotesNotation notation) {
  DebugLog("setting notes notation to: ",
           notation == NotesNotation::NotesCorner ? "NotesCorner" : "NotesCenter");
  Own().notation = notation;
  UpdateVisuals();
}

// The entries hold the notes but not the puzzle's rules, so this query and those below pass
// Rules() along with each call.
bool CellObject::ContainsNote(int n, bool matchNotationType) const {
  return Own().ContainsNote(n, matchNotationType, Rules());
}

bool CellObject::ContainsCornerNote(int n) const { return Own().ContainsCornerNote(n, Rules()); }

bool CellObject::ContainsCenterNote(int n) const { return Own().ContainsCenterNote(n, Rules()); }

int CellObject::HighestDigit() const { return Rules().highestDigit; }

int CellObject::GetCornerNoteCount() const { return Own().CornerNoteCount(Rules()); }

int CellObject::GetCenterNoteCount() const { return Own().CenterNoteCount(Rules()); }

void CellObject::ClearNotes() {
  Own().ClearNotes(Rules());
  UpdateVisuals();
}

void CellObject::ClearCenterNotes() {
  Own().ClearCenterNotes(Rules());
  UpdateVisuals();
}

// Rebuilds both note texts from the entries. A value above 0 blanks them without touching the
// stored notes, which are shown again once the value is gone. The main list goes to the centre, to
// a block or to the corners, while the secondary list is always written as centre notes.
void CellObject::UpdateNoteTexts() {
  const bool isCentred = ShowsPrimaryListInCenter();
  std::string primary;
  const CellEntries& entries = Own();
  if (entries.value <= 0 && !entries.notes.empty()) {
    // Only the block and corner forms start in the cell's corner, so only they need to make room
    // for a label there.
    primary = isCentred
                  ? CenterText(entries.notes, negativeInk_)
                  : std::string(HasCornerLabel() ? kRoomForLabel : "") +
                        (IsSingleNotation() ? BlockText : CornerText)(entries.notes, negativeInk_);
  }
  views.notesText->SetText(std::move(primary));
  views.notesText->Set(&TextStyle::horizontal,
                       isCentred ? HorizontalAlign::Center : HorizontalAlign::Flush);
  views.secondaryNotesText->SetText(
      entries.value <= 0 ? CenterText(entries.secondaryNotes, negativeInk_) : "");
}

bool CellObject::HasCornerLabel() const {
  // Under fog the notes are not shifted, as the shift would give away that a label is hidden
  // there.
  if (IsCoveredByFog()) return false;
  // A cage piece with an empty label does not settle the matter, as the puzzle's data may still
  // place a corner text here.
  if (cagePiece_ && !cagePiece_->Label().empty()) return true;
  const CellData* const data = puzzle->cellData.Find(cell.position);
  return data && data->cellDataType == "cornerText";
}

}  // namespace lanternfold
