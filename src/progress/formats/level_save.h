#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/puzzle/grid_position.h"

// A level in progress as a plain value, and its text form (docs/save-files.md).
namespace lanternfold {

struct SavedCell {
  enum class NoteType { Corner, Center };

  GridPosition position;
  int value = 0;  // The digit shown, givens included; 0 for none.
  // A note is a digit, or minus a digit for one that is ruled out.
  std::vector<int> notes;
  std::vector<int> secondaryNotes;
  std::optional<NoteType> noteType;  // Stored only together with notes.
  std::vector<int> colors;           // Numbers in the highlight palette, from 1.
  int stampIndex = 0;
  int stampColorIndex = 1;
  // The cell showed `value` from the start: a given outside the starting fog. Not stored.
  bool isStartingDigit = false;

  bool operator==(const SavedCell&) const = default;
};

// A clue, or a killer cage by its top-left cell.
struct SavedClue {
  GridPosition position;
  bool isMarkedDone = false;  // Not stored for cages.
  // One flag for each of the calculator's sets, in its order; false when struck out.
  std::vector<bool> considered;

  bool operator==(const SavedClue&) const = default;
};

// One segment that the player drew, between cell centres or, with `onEdge`, cell corners.
struct SavedLine {
  GridPosition from;
  GridPosition to;
  int color = 1;
  bool onEdge = false;

  bool operator==(const SavedLine&) const = default;
};

struct LevelSave {
  std::string levelName;
  std::int64_t timestamp = 0;  // See SaveTimestamp.
  float elapsedSeconds = 0;
  std::vector<SavedCell> cells;
  std::vector<SavedClue> sandwichClues;
  std::vector<SavedClue> otherClues;
  std::vector<SavedClue> killerClues;
  std::vector<SavedLine> drawnLines;

  // Whether the player left a mark that keeps the save. Time alone is no progress, and of the
  // stamps only the X is.
  bool HasProgress() const;

  bool operator==(const LevelSave&) const = default;
};

// Saves are stamped in whole seconds since 2020-01-01 00:00:00 UTC.
constexpr std::int64_t SaveTimestamp(std::int64_t unixTime) { return unixTime - 1'577'836'800; }

std::string WriteLevelSave(const LevelSave& save);

// Never fails: a part that is damaged or out of range is skipped and the rest is kept. Whether the
// positions exist, and how many sets a clue has, is for the board to say.
LevelSave ReadLevelSave(std::string_view text);

// What a save's text says about itself, without reading the board.
struct SaveHeader {
  std::string levelName;
  std::int64_t timestamp = 0;
  std::optional<float> elapsedSeconds;
};

// Which line counts when a save repeats one. By convention a save on disk is read by its first
// lines, and one that arrives from another device by its last.
enum class HeaderLines { First, Last };

SaveHeader ReadSaveHeader(std::string_view text, HeaderLines counted = HeaderLines::First);

}  // namespace lanternfold
