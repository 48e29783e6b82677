/*
 * Converts the cloud's seen times and the forgotten levels to and from the text of one shared
 * file. Both readers scan every line and take only their own kind, told apart by a leading colon.
 * Nothing to store gives empty text.
 */
#include "progress/formats/cloud_seen.h"

#include "progress/formats/file_names.h"
#include "progress/formats/stored_lines.h"
#include "support/text.h"

namespace lanternfold {

SeenKeys ReadSeenKeys(std::string_view text) {
  SeenKeys seen;
  for (std::string_view line : StoredLines(text)) {
    const std::size_t colon = line.find(':');
    // The first colon ends the group id, so "warm:red_1:50" splits into "warm" and "red_1:50".
    // Position 0 means the forget line, which is not a group.
    if (colon == 0 || colon == std::string_view::npos) continue;
    LevelTimes times = ReadCloudTimes(line.substr(colon + 1));
    // A repeated group replaces the earlier one.
    if (!times.empty()) seen[std::string(line.substr(0, colon))] = std::move(times);
  }
  return seen;
}

std::string WriteSeenKeys(const SeenKeys& seen) {
  std::string text;
  for (const auto& [group, times] : seen) {
    if (!times.empty()) text += group + ":" + WriteCloudTimes(times) + "\n";
  }
  return text;
}

namespace {
constexpr std::string_view kForgottenSaves = ":forget:";
}  // namespace

std::set<std::string> ReadForgottenSaves(std::string_view text) {
  std::set<std::string> levelIDs;
  for (std::string_view line : StoredLines(text)) {
    if (!line.starts_with(kForgottenSaves)) continue;
    line.remove_prefix(kForgottenSaves.size());
    for (std::string_view level : Split(line, ',')) {
      if (IsSafeLevelId(level)) levelIDs.emplace(level);
    }
  }
  return levelIDs;
}

std::string WriteForgottenSaves(const std::set<std::string>& levelIDs) {
  if (levelIDs.empty()) return "";
  return std::string(kForgottenSaves) + Join(levelIDs, ",") + "\n";
}

}  // namespace lanternfold
