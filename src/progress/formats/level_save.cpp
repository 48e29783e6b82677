/*
 * Decides whether a level holds anything worth saving, and writes it as text. Small helpers build
 * each fragment, a line function joins them, and WriteLevelSave puts the header lines before the
 * items. Names and separators must match what ReadLevelSave looks for, since it skips parts that
 * it does not know.
 */
#include "progress/formats/level_save.h"

#include <algorithm>
#include <charconv>

#include "support/lists.h"
#include "support/numbers.h"
#include "support/text.h"

namespace lanternfold {
namespace {

// Of the stamps, only the X counts as progress: the others alone leave no save.
constexpr int kXStamp = 1;

// A given counts only through what was added to it, so a starting digit without notes, colors or
// an X leaves the cell untouched.
bool IsTouched(const SavedCell& cell) {
  return (cell.value > 0 && !cell.isStartingDigit) || !cell.notes.empty() ||
         !cell.secondaryNotes.empty() || !cell.colors.empty() || cell.stampIndex == kXStamp;
}

// One set struck out is enough; flags that are all true are the same as no mark.
bool IsTouched(const SavedClue& clue) {
  return clue.isMarkedDone || ListContains(clue.considered, false);
}

template <class Item>
bool AnyTouched(const std::vector<Item>& items) {
  return std::ranges::any_of(items, [](const Item& item) { return IsTouched(item); });
}

std::string SecondsText(float seconds) {
  constexpr int kSignificantDigits = 7;
  char text[32];
  // to_chars ignores the locale, so the decimal separator is always a point, and it writes no
  // terminating zero: the string is built from the start of the buffer and the returned end. 83.5
  // becomes "83.5".
  return {text, std::to_chars(text, std::end(text), seconds, std::chars_format::general,
                              kSignificantDigits)
                    .ptr};
}

std::string NumbersText(const std::vector<int>& numbers, std::string_view separator) {
  return Join(numbers, separator, [](int number) { return std::to_string(number); });
}

std::string PositionText(GridPosition position) {
  return NumbersText({position.row, position.column}, ":");
}

// Each part starts with its own comma, so an empty result can be appended as it is. Notes 1 and -2
// in the corner give ",note:1:-2,noteType:corner".
std::string NotesText(const SavedCell& cell) {
  std::string text;
  if (!cell.notes.empty()) text += ",note:" + NumbersText(cell.notes, ":");
  if (!cell.secondaryNotes.empty())
    text += ",secondaryNote:" + NumbersText(cell.secondaryNotes, ":");
  if (!text.empty() && cell.noteType) {
    text += cell.noteType == SavedCell::NoteType::Corner ? ",noteType:corner" : ",noteType:center";
  }
  return text;
}

// A cell at row 3, column 4 with value 5 and colors 2 and 7 becomes
// "cell,pos:3:4,value:5,highlightIndex:2;7".
std::string CellLine(const SavedCell& cell) {
  std::string line = "cell,pos:" + PositionText(cell.position) +
                     ",value:" + std::to_string(cell.value) + NotesText(cell);
  // Colors are joined by ";" because the reader takes them from a single field. Palette numbers
  // start at 1, which leaves 0 free to mean none.
  line += ",highlightIndex:" + (cell.colors.empty() ? "0" : NumbersText(cell.colors, ";"));
  // Without a stamp the part is left out, and reading gives the default stamp color back.
  if (cell.stampIndex > 0)
    line += ",stampIndex:" + NumbersText({cell.stampIndex, cell.stampColorIndex}, ":");
  return line + "\n";
}

std::string DoneText(const SavedClue& clue) {
  return ",isMarkedDone:" + FormatBool(clue.isMarkedDone);
}

std::string ConsideredText(const SavedClue& clue) {
  return clue.considered.empty() ? "" : ",considered:" + Join(clue.considered, ":", FormatBool);
}

std::string DrawnLineLine(const SavedLine& line) {
  return "drawnLine,pos1:" + PositionText(line.from) + ",pos2:" + PositionText(line.to) +
         ",index:" + std::to_string(line.color) + ",onEdge:" + FormatBool(line.onEdge) + "\n";
}

}  // namespace

bool LevelSave::HasProgress() const {
  return AnyTouched(cells) || AnyTouched(sandwichClues) || AnyTouched(otherClues) ||
         AnyTouched(killerClues) || !drawnLines.empty();
}

// The order within each list is kept, as the reader appends items in the order of their lines.
std::string WriteLevelSave(const LevelSave& save) {
  std::string text = "levelName:" + save.levelName +
                     "\ntimestamp:" + std::to_string(save.timestamp) +
                     "\ntime:" + SecondsText(save.elapsedSeconds) + "\n";
  for (const SavedCell& cell : save.cells) text += CellLine(cell);
  for (const SavedClue& clue : save.sandwichClues) {
    text += "sandwichClue,pos:" + PositionText(clue.position) + DoneText(clue) +
            ConsideredText(clue) + "\n";
  }
  for (const SavedClue& clue : save.otherClues) {
    text += "puzzleClueObject,pos:" + PositionText(clue.position) + DoneText(clue) + "\n";
  }
  for (const SavedClue& clue : save.killerClues) {
    text += "killerClue,pos:" + PositionText(clue.position) + ConsideredText(clue) + "\n";
  }
  for (const SavedLine& line : save.drawnLines) text += DrawnLineLine(line);
  return text;
}

}  // namespace lanternfold
