#pragma once

#include <set>
#include <string>
#include <string_view>

#include "progress/formats/level_times.h"

namespace lanternfold {

// The progress file: a line "id:seconds[:hollowStars]" for each completed level.
struct StoredProgress {
  LevelTimes times;
  std::set<std::string> markedForReplay;

  bool operator==(const StoredProgress&) const = default;
};

// An id alone has an unknown time. A line with a bad time, or that repeats an id, is skipped.
StoredProgress ReadProgressFile(std::string_view text);
std::string WriteProgressFile(const StoredProgress& progress);

// Takes in what other copies of the game wrote to the file since this copy last read or wrote it,
// which was `before`. What only one side changed, added or removed is taken from that side; a
// level whose time both sides changed keeps the better one. New levels follow this copy's, in the
// file's order.
StoredProgress MergeProgress(StoredProgress mine, const StoredProgress& before,
                             const StoredProgress& onDisk);

}  // namespace lanternfold
