/*
 * Reads, writes and merges settings stored as lines of key and value. Choices are checked against
 * the shared table of keys, and the other settings each have a rule of their own. Reading drops
 * what is not valid, so an unset value means that the file gave nothing usable. MergeSettings then
 * works on three pairs of states to settle each setting by itself.
 */
#include "progress/formats/settings_file.h"

#include "progress/formats/file_names.h"
#include "progress/formats/stored_lines.h"
#include "support/numbers.h"
#include "support/text.h"

namespace lanternfold {
namespace {

constexpr int kSortingModeCount = 3;

std::optional<int> ParseChoice(std::string_view text, int count) {
  const std::optional<int> choice = ParseInt(text);
  // The count itself is out of range: with 3 choices, 0 to 2 pass. Text that is no number fails
  // the first comparison.
  return choice >= 0 && choice < count ? choice : std::nullopt;
}

void ReadSetting(std::string_view line, StoredSettings& settings) {
  const std::vector<std::string_view> fields = Split(line, ':');
  if (fields.size() < 2) return;
  const std::string key(fields[0]);
  // Only the text up to the next colon is the value, and anything after it is ignored.
  const std::string value(fields[1]);

  for (const ChoiceKey& known : kChoiceKeys) {
    if (known.key != key) continue;
    // A bad number leaves an earlier sound line for the same key in force; a later sound line
    // replaces it.
    if (const auto choice = ParseChoice(value, known.count)) settings.choices[key] = *choice;
  }
  if (key == "theme") settings.theme = value;
  if (key == "version") settings.version = value;
  if (key == "lastPlayed" && (value.empty() || IsSafeLevelId(value))) settings.lastPlayed = value;
  if (key == "sortingMode" && ParseChoice(value, kSortingModeCount))
    settings.sortingMode = ParseInt(value);
  if (key == "paletteIndex" && ParseInt(value)) settings.paletteIndex = ParseInt(value);
  // A folder's path may contain colons.
  if (key == "editorDirectory") settings.editorDirectory = line.substr(key.size() + 1);
}

}  // namespace

StoredSettings ReadSettingsFile(std::string_view text) {
  StoredSettings settings;
  for (std::string_view line : StoredLines(text)) ReadSetting(line, settings);
  return settings;
}

std::string WriteSettingsFile(const StoredSettings& settings) {
  std::string text;
  const auto write = [&](std::string_view key, const std::string& value) {
    text.append(key).append(":").append(value).append("\n");
  };
  // Goes by the table rather than the map, which gives the file its fixed order and leaves out
  // choices under other keys.
  for (const ChoiceKey& known : kChoiceKeys) {
    const auto choice = settings.choices.find(std::string(known.key));
    if (choice != settings.choices.end()) write(known.key, std::to_string(choice->second));
  }
  if (settings.theme) write("theme", *settings.theme);
  if (settings.version) write("version", *settings.version);
  if (settings.lastPlayed) write("lastPlayed", *settings.lastPlayed);
  if (settings.sortingMode) write("sortingMode", std::to_string(*settings.sortingMode));
  if (settings.paletteIndex) write("paletteIndex", std::to_string(*settings.paletteIndex));
  if (settings.editorDirectory) write("editorDirectory", *settings.editorDirectory);
  return text;
}

// A copy of the game may hold a setting of its own or one that it took from the file, so that
// memory alone cannot say what to keep.
StoredSettings MergeSettings(const StoredSettings& mine, const SettingsMergeBase& before,
                             const StoredSettings& onDisk) {
  // Picks one setting's value from optionals of one type. With 0 held here before and now, and the
  // file going from 0 to 1, the result is 1. Had this copy moved to 2 meanwhile, the result would
  // be 2.
  const auto pick = [](const auto& mineValue, const auto& mineBefore, const auto& onDiskValue,
                       const auto& onDiskBefore, const auto& keptValue) {
    // This copy's change wins even over a change in the file. Its value also stands when neither
    // the file nor the kept state has one.
    if (mineValue != mineBefore || !(onDiskValue || keptValue)) return mineValue;
    // A setting that vanished from the file does not count as a change to take, so the kept value
    // below stays in force.
    if (onDiskValue != onDiskBefore && onDiskValue) return onDiskValue;
    return keptValue ? keptValue : mineValue;
  };
  const StoredSettings& m = before.mine;
  const StoredSettings& d = before.onDisk;
  const StoredSettings& k = before.kept;
  StoredSettings merged{
      .theme = pick(mine.theme, m.theme, onDisk.theme, d.theme, k.theme),
      .version = pick(mine.version, m.version, onDisk.version, d.version, k.version),
      .lastPlayed =
          pick(mine.lastPlayed, m.lastPlayed, onDisk.lastPlayed, d.lastPlayed, k.lastPlayed),
      .sortingMode =
          pick(mine.sortingMode, m.sortingMode, onDisk.sortingMode, d.sortingMode, k.sortingMode),
      .paletteIndex = pick(mine.paletteIndex, m.paletteIndex, onDisk.paletteIndex, d.paletteIndex,
                           k.paletteIndex),
      .editorDirectory = pick(mine.editorDirectory, m.editorDirectory, onDisk.editorDirectory,
                              d.editorDirectory, k.editorDirectory)};
  // Turns a missing key into an empty optional, so that choices go through the same rules as the
  // single settings.
  const auto find = [](const std::map<std::string, int>& choices, const std::string& key) {
    const auto found = choices.find(key);
    return found == choices.end() ? std::nullopt : std::optional(found->second);
  };
  // This copy's choices decide which keys the result has; a key that only the file holds is not
  // added.
  for (const auto& [key, value] : mine.choices) {
    merged.choices[key] =
        *pick(std::optional(value), find(m.choices, key), find(onDisk.choices, key),
              find(d.choices, key), find(k.choices, key));
  }
  return merged;
}

}  // namespace lanternfold
