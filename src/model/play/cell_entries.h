#pragma once

#include <vector>

#include "model/puzzle/digit_set.h"

namespace lanternfold {

// The note of the 1/9 tool, which stands for both digits.
inline constexpr int kOneNineNote = 10;

enum class NotesNotation { NotesCorner, NotesCenter };

// What decides how entries go into one cell: the puzzle's facts about it and the player's settings.
struct CellRules {
  bool isGiven = false;
  int solution = 0;
  // Single notation keeps every note in the primary list and shows it in the corners or, by the
  // cell's notation, in the centre. Double notation keeps corner and centre notes apart.
  bool isSingleNotation = false;
  NotesNotation preferredNotation = NotesNotation::NotesCorner;
  // The board's highest digit, the second of kOneNineNote: 6 on a plain six-by-six board.
  int highestDigit = kMaxDigit;
};

// What the player put in one cell, with the rules by which it changes. A note is a digit, or minus
// a digit for one that is ruled out; kept in the order entered.
struct CellEntries {
  int value = 0;  // 0 is none.
  std::vector<int> notes;
  std::vector<int> secondaryNotes;
  std::vector<int> highlights;  // Numbers in the highlight palette, from 1, ascending.
  // The last index given to SetHighlight. Removing a colour, or all, is a move of its own even
  // where it leaves the colours as they were.
  int highlightIndex = 0;
  int stampIndex = 0;  // 0 is none.
  int stampColorIndex = 1;
  // The kind of note that the cell takes next, and under single notation the kind it shows.
  NotesNotation notation = NotesNotation::NotesCorner;

  // A given that shows its digit, which only an override changes.
  bool ShowsGiven(const CellRules& rules) const;
  // A digit clears the primary notes.
  void SetValue(int digit);
  // Under single notation a digit in the cell becomes a note first. A shown given takes none.
  void AddNote(int note, const CellRules& rules);
  void RemoveNote(int note, bool removeFromBoth, const CellRules& rules);
  bool ContainsNote(int note, bool matchNotation, const CellRules& rules) const;
  bool ContainsCornerNote(int note, const CellRules& rules) const;
  bool ContainsCenterNote(int note, const CellRules& rules) const;
  int CornerNoteCount(const CellRules& rules) const;
  int CenterNoteCount(const CellRules& rules) const;
  void ClearNotes(const CellRules& rules);
  // Removes the notes, the digit and the colour marks; a shown given keeps its digit. False when
  // the cell held none of them.
  bool Clear(const CellRules& rules);
  void ClearCenterNotes(const CellRules& rules);
  bool ShowsPrimaryListInCenter(const CellRules& rules) const;
  bool TakesSecondaryNotes(const CellRules& rules) const;
  void ResetNotation(const CellRules& rules) { notation = rules.preferredNotation; }

  // A negative index removes that colour and 0 removes all. A colour replaces the others unless it
  // `joins` them. The caller keeps the index within the palette.
  void SetHighlight(int index, bool joins);
  // With `toggle`, the cell's own stamp comes off.
  void SetStamp(int index, bool toggle, int colorIndex);

  // Notes compare as sets: the order in which they were entered makes no new move.
  friend bool operator==(const CellEntries& mine, const CellEntries& theirs);
};

// Whether `notes` hold `note`; kOneNineNote is held when 1 and `highest` both are.
bool HoldsNote(const std::vector<int>& notes, int note, int highest = kMaxDigit);
// Whether the digit is noted or ruled out.
bool MentionsDigit(const std::vector<int>& notes, int digit);

}  // namespace lanternfold
