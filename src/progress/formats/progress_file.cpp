#include "progress/formats/progress_file.h"

#include "progress/formats/stored_lines.h"
#include "support/text.h"

namespace lanternfold {

StoredProgress ReadProgressFile(std::string_view text) {
  StoredProgress progress;
  for (std::string_view line : StoredLines(text)) {
    const std::vector<std::string_view> fields = Split(line, ':');
    const std::string levelID(fields[0]);
    const std::optional<int> seconds = fields.size() > 1 ? ParseLevelTime(fields[1]) : kUnknownTime;
    if (levelID.empty() || !seconds || !progress.times.Add(levelID, *seconds)) continue;
    if (fields.size() > 2) progress.markedForReplay.insert(levelID);
  }
  return progress;
}

std::string WriteProgressFile(const StoredProgress& progress) {
  std::string text;
  for (const auto& [levelID, seconds] : progress.times) {
    text += levelID + ":" + std::to_string(seconds);
    text += progress.markedForReplay.contains(levelID) ? ":hollowStars\n" : "\n";
  }
  return text;
}

}  // namespace lanternfold
