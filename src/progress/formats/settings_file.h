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

// Unknown keys, numbers out of range and an unsafe level id are skipped.
StoredSettings ReadSettingsFile(std::string_view text);
std::string WriteSettingsFile(const StoredSettings& settings);

}  // namespace lanternfold
