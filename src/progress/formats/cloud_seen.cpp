#include "progress/formats/cloud_seen.h"

#include "progress/formats/stored_lines.h"

namespace lanternfold {

SeenKeys ReadSeenKeys(std::string_view text) {
  SeenKeys seen;
  for (std::string_view line : StoredLines(text)) {
    const std::size_t colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos) continue;
    LevelTimes times = ReadCloudTimes(line.substr(colon + 1));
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

}  // namespace lanternfold
