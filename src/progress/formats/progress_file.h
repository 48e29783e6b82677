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

}  // namespace lanternfold
