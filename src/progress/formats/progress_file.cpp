/*
 * Reads, writes and merges the progress file, which holds level times and replay marks. Times
 * follow the rules of MergeTimes, while marks are merged as a plain set against the last shared
 * state.
 */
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
    // Add comes last, so a line with a bad time claims no id. A repeated id is skipped here with
    // its mark, and the first line stands.
    if (levelID.empty() || !seconds || !progress.times.Add(levelID, *seconds)) continue;
    if (fields.size() > 2) progress.markedForReplay.insert(levelID);
  }
  return progress;
}

std::string WriteProgressFile(const StoredProgress& progress) {
  std::string text;
  // The times decide which lines exist: a mark for a level without a time is not written.
  for (const auto& [levelID, seconds] : progress.times) {
    text += levelID + ":" + std::to_string(seconds);
    text += progress.markedForReplay.contains(levelID) ? ":hollowStars\n" : "\n";
  }
  return text;
}

StoredProgress MergeProgress(StoredProgress mine, const StoredProgress& before,
                             const StoredProgress& onDisk) {
  mine.times = MergeTimes(std::move(mine.times), before.times, onDisk.times);
  for (const std::string& levelID : onDisk.markedForReplay) {
    if (!before.markedForReplay.contains(levelID)) mine.markedForReplay.insert(levelID);
  }
  // A mark gone from the disk since `before` is removed here too, while one added only by this
  // copy is not in `before` and stays.
  for (const std::string& levelID : before.markedForReplay) {
    if (!onDisk.markedForReplay.contains(levelID)) mine.markedForReplay.erase(levelID);
  }
  return mine;
}

}  // namespace lanternfold
