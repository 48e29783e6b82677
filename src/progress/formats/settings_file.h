#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lanternfold {

// A setting that is stored as the number of one of its `count` choices, from 0.
struct ChoiceKey {
  std::string_view key;
  int count;
};

// In the order of the file.
inline constexpr ChoiceKey kChoiceKeys[] = {
    {"puzzleLayout", 2},
    {"controlMode", 3},
    {"timer", 2},
    {"showMistakes", 3},
    {"checkProgress", 2},
    {"draggingSelection", 3},
    {"highlightArea", 3},
    {"highlightNumber", 3},
    {"undoButton", 2},
    {"removeRestrictedNotes", 2},
    {"removeNotePriority", 3},
    {"displayX", 3},
    {"fullscreenMode", 2},
    {"defaultNoteType", 3},
    {"notesSize", 2},
    {"doubleNotation", 2},
    {"eraserPosition", 2},
    {"eraserTap", 2},
    {"invertNumberPadLayout", 2},
    {"invertTraditionalLayout", 2},
    {"performance", 2},
};

// The settings file: a line "key:value" for each setting. What a file does not hold stays unset.
struct StoredSettings {
  std::map<std::string, int> choices;  // By the keys above.
  std::optional<std::string> theme;
  std::optional<std::string> version;
  std::optional<std::string> lastPlayed;
  std::optional<int> sortingMode;
  std::optional<int> paletteIndex;
  std::optional<std::string> editorDirectory;

  bool operator==(const StoredSettings&) const = default;
};

// What a copy of the game held and what the file held when the copy last read or wrote it, which
// tells the settings that each side has changed since, and what the file keeps of a setting that
// neither has changed. A file that was just read keeps this copy's settings, which may differ from
// its own where it held a choice that the game does not have; one just written keeps what it holds.
struct SettingsMergeBase {
  StoredSettings mine;
  StoredSettings onDisk;
  StoredSettings kept;
};

// Unknown keys, numbers out of range and an unsafe level id are skipped.
StoredSettings ReadSettingsFile(std::string_view text);
std::string WriteSettingsFile(const StoredSettings& settings);

// Setting by setting: one that this copy has changed since `before` keeps its choice, one that only
// the file has changed keeps the file's, and every other is what `before` keeps.
StoredSettings MergeSettings(const StoredSettings& mine, const SettingsMergeBase& before,
                             const StoredSettings& onDisk);

}  // namespace lanternfold
