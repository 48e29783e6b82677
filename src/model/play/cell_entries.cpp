/*
 * Applies a player's entries to one cell under rules passed in with each call. The cell's notation
 * and isSingleNotation together choose the list: TakesSecondaryNotes sends notes to secondaryNotes
 * only under double notation, and ShowsPrimaryListInCenter tells the readers where the primary
 * list appears. ShowsGiven guards the digit in AddNote and Clear, and clearing the notes ends in
 * ResetNotation, so an emptied cell falls back to the preferred notation.
 */
#include "model/play/cell_entries.h"

#include <algorithm>
#include <utility>

#include "support/lists.h"

namespace lanternfold {
namespace {

using Notes = std::vector<int>;

// Splits the pair note into its digits, so that with highest 6 AddNote stores 1 and 6 rather than
// 10.
Notes EntriesOf(int note, int highest) {
  return note == kOneNineNote ? Notes{1, highest} : Notes{note};
}

}  // namespace

bool HoldsNote(const Notes& notes, int note, int highest) {
  if (note == kOneNineNote) return HoldsNote(notes, 1) && HoldsNote(notes, highest);
  return ListContains(notes, note);
}

bool MentionsDigit(const Notes& notes, int digit) {
  return HoldsNote(notes, digit) || HoldsNote(notes, -digit);
}

// A given that holds another digit, or none, fails this test and is edited like an ordinary cell.
bool CellEntries::ShowsGiven(const CellRules& rules) const {
  return rules.isGiven && value > 0 && value == rules.solution;
}

void CellEntries::SetValue(int digit) {
  value = digit;
  if (digit > 0) notes.clear();
}

void CellEntries::AddNote(int note, const CellRules& rules) {
  if (ShowsGiven(rules)) return;
  // Digit 5 followed by note 3 leaves value 0 and notes 5, 3; under double notation the digit
  // would stay beside the note.
  if (rules.isSingleNotation && value > 0) {
    const int digit = std::exchange(value, 0);
    AddUnique(notes, digit);
  }
  for (const int entry : EntriesOf(note, rules.highestDigit)) {
    AddUnique(TakesSecondaryNotes(rules) ? secondaryNotes : notes, entry);
  }
}

void CellEntries::RemoveNote(int note, bool removeFromBoth, const CellRules& rules) {
  for (const int entry : EntriesOf(note, rules.highestDigit)) {
    if (removeFromBoth || !TakesSecondaryNotes(rules)) std::erase(notes, entry);
    if (removeFromBoth || TakesSecondaryNotes(rules)) std::erase(secondaryNotes, entry);
  }
  // Under single notation leftover secondary notes do not count, since new notes then go only to
  // the primary list.
  if (notes.empty() && (rules.isSingleNotation || secondaryNotes.empty())) ResetNotation(rules);
}

bool CellEntries::ContainsNote(int note, bool matchNotation, const CellRules& rules) const {
  if (matchNotation) {
    return HoldsNote(TakesSecondaryNotes(rules) ? secondaryNotes : notes, note, rules.highestDigit);
  }
  // The digits may come from different lists: 1 in notes and 9 in secondaryNotes together hold the
  // pair.
  if (note == kOneNineNote) {
    return ContainsNote(1, false, rules) && ContainsNote(rules.highestDigit, false, rules);
  }
  return HoldsNote(notes, note) || HoldsNote(secondaryNotes, note);
}

bool CellEntries::ContainsCornerNote(int note, const CellRules& rules) const {
  return !ShowsPrimaryListInCenter(rules) && HoldsNote(notes, note, rules.highestDigit);
}

bool CellEntries::ContainsCenterNote(int note, const CellRules& rules) const {
  if (!rules.isSingleNotation) return HoldsNote(secondaryNotes, note, rules.highestDigit);
  return ShowsPrimaryListInCenter(rules) && HoldsNote(notes, note, rules.highestDigit);
}

int CellEntries::CornerNoteCount(const CellRules& rules) const {
  return ShowsPrimaryListInCenter(rules) ? 0 : static_cast<int>(notes.size());
}

int CellEntries::CenterNoteCount(const CellRules& rules) const {
  if (!rules.isSingleNotation) return static_cast<int>(secondaryNotes.size());
  return ShowsPrimaryListInCenter(rules) ? static_cast<int>(notes.size()) : 0;
}

void CellEntries::ClearNotes(const CellRules& rules) {
  notes.clear();
  ClearCenterNotes(rules);
}

bool CellEntries::Clear(const CellRules& rules) {
  if (notes.empty() && secondaryNotes.empty() && value == 0 && highlights.empty()) return false;
  ClearNotes(rules);
  if (!ShowsGiven(rules)) SetValue(0);
  highlights.clear();
  return true;
}

void CellEntries::ClearCenterNotes(const CellRules& rules) {
  // This reads notation, so it must come before ResetNotation, which could turn centre into corner
  // and leave the notes in place.
  if (ShowsPrimaryListInCenter(rules)) notes.clear();
  secondaryNotes.clear();
  ResetNotation(rules);
}

bool CellEntries::ShowsPrimaryListInCenter(const CellRules& rules) const {
  return rules.isSingleNotation && notation == NotesNotation::NotesCenter;
}

bool CellEntries::TakesSecondaryNotes(const CellRules& rules) const {
  return !rules.isSingleNotation && notation == NotesNotation::NotesCenter;
}

void CellEntries::SetHighlight(int index, bool joins) {
  if (index == 0 || !joins) highlights.clear();
  highlightIndex = index;
  if (index < 0) std::erase(highlights, -index);
  if (index > 0) AddUnique(highlights, index);
  // Sorted, so that equality can compare the lists directly: 4 joined by 2 gives 2, 4, the same as
  // 2 joined by 4.
  std::ranges::sort(highlights);
}

void CellEntries::SetStamp(int index, bool toggle, int colorIndex) {
  // Stamping 3 over 3 with toggle gives 0; the colour index is still taken.
  stampIndex = toggle && index == stampIndex ? 0 : index;
  stampColorIndex = colorIndex;
}

bool operator==(const CellEntries& mine, const CellEntries& theirs) {
  return mine.value == theirs.value && mine.highlightIndex == theirs.highlightIndex &&
         mine.stampIndex == theirs.stampIndex && mine.stampColorIndex == theirs.stampColorIndex &&
         mine.notation == theirs.notation && mine.highlights == theirs.highlights &&
         std::ranges::is_permutation(mine.notes, theirs.notes) &&
         std::ranges::is_permutation(mine.secondaryNotes, theirs.secondaryNotes);
}

}  // namespace lanternfold
