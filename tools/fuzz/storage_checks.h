/*
 * Reads arbitrary text with each storage format's reader, checks the ranges of what comes out,
 * then writes it and reads it again. The input need not be well formed, so round trips start from
 * the values read, not from the text. Level saves have a check of their own; the other formats
 * share one text in CheckStoredRecords.
 */
#pragma once

#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "fuzz/require.h"
#include "progress/formats/cloud_seen.h"
#include "progress/formats/file_names.h"
#include "progress/formats/level_save.h"
#include "progress/formats/progress_file.h"
#include "progress/formats/settings_file.h"
#include "progress/formats/waiting_file.h"

// The storage's readers accept any text. What they give is in range, and survives being saved.
namespace lanternfold::fuzz {

inline void CheckLevelSave(std::string_view text) {
  const LevelSave save = ReadLevelSave(text);
  // A NaN fails both comparisons, so this refuses it too.
  Require(save.elapsedSeconds >= 0 && save.elapsedSeconds <= 1e9f, "the clock is in range");
  for (const SavedCell& cell : save.cells) {
    Require(cell.value >= 0 && cell.value <= 9, "digits are in range");
    // Notes may be negative: -9 to -1 and 1 to 9 pass, and 0 does not.
    for (int note : cell.notes) Require(note != 0 && std::abs(note) <= 9, "notes are in range");
  }
  const std::string written = WriteLevelSave(save);
  // The first write brings the save into the writer's own form; reading and writing that form
  // again must change nothing.
  Require(WriteLevelSave(ReadLevelSave(written)) == written, "a save reads back as written");
}

inline void CheckStoredRecords(std::string_view text) {
  const StoredProgress progress = ReadProgressFile(text);
  Require(ReadProgressFile(WriteProgressFile(progress)).times.size() == progress.times.size(),
          "no completion is lost by saving");

  const StoredSettings settings = ReadSettingsFile(text);
  // No last level and an empty one are treated alike, as neither names a level to check.
  const std::string lastPlayed = settings.lastPlayed.value_or("");
  Require(lastPlayed.empty() || IsSafeLevelId(lastPlayed), "the level played last is safe");
  Require(ReadSettingsFile(WriteSettingsFile(settings)).choices == settings.choices,
          "settings read back as written");

  const LevelTimes times = ReadCloudTimes(text);
  for (const auto& [levelID, seconds] : times) {
    Require(IsSafeLevelId(levelID) && seconds >= kUnknownTime, "cloud items are safe");
  }
  Require(ReadCloudTimes(WriteCloudTimes(times)) == times, "a merged key needs no second write");

  const SeenKeys seen = ReadSeenKeys(text);
  for (const auto& [group, groupTimes] : seen) {
    Require(group.find(':') == std::string::npos && !groupTimes.empty(), "seen groups are whole");
  }
  Require(ReadSeenKeys(WriteSeenKeys(seen)) == seen, "what the keys held reads back as written");
  const std::set<std::string> forgotten = ReadForgottenSaves(text);
  Require(ReadForgottenSaves(WriteForgottenSaves(forgotten)) == forgotten,
          "the saves to forget read back as written");

  if (const std::optional<WaitingParts> parts = ReadWaitingFile(text)) {
    // Both sides are optionals, so a second read that gives nothing counts as a difference as
    // well.
    Require(ReadWaitingFile(WriteWaitingFile(*parts)) == parts, "kept work reads back whole");
  }
}

}  // namespace lanternfold::fuzz
