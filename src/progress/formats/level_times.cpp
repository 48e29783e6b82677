/*
 * Parses, merges, compares and writes the best times of levels. KeepBestTime holds the rule for
 * two times of one level, and both the cloud reader and MergeTimes use it. MergeTimes compares
 * each side with the state they last shared to see which of them made a change.
 */
#include "progress/formats/level_times.h"

#include <algorithm>

#include "progress/formats/file_names.h"
#include "support/numbers.h"
#include "support/text.h"

namespace lanternfold {

std::optional<int> ParseLevelTime(std::string_view text) {
  const std::optional<int> seconds = ParseInt(text);
  return seconds >= kUnknownTime ? seconds : std::nullopt;
}

void KeepBestTime(LevelTimes& times, const std::string& levelID, int seconds) {
  if (times.Add(levelID, seconds)) return;
  int& best = times.at(levelID);
  // If just one time is above 0, the larger is the known one: -1 and 60 give 60. Otherwise the
  // smaller wins: 50 and 60 give 50, 0 and -1 give -1.
  const bool onlyOneIsKnown = (best > 0) != (seconds > 0);
  best = onlyOneIsKnown ? std::max(best, seconds) : std::min(best, seconds);
}

LevelTimes MergeTimes(LevelTimes mine, const LevelTimes& before, const LevelTimes& theirs,
                      const TimeMerge& rules) {
  for (const auto& [levelID, seconds] : theirs) {
    const int* earlier = before.Find(levelID);
    if (earlier && *earlier == seconds) continue;  // What this side did to the level stands.
    int* kept = mine.Find(levelID);
    // Only the other side changed the time, so it is taken even when worse: 50 here and before, 70
    // there, gives 70. With keepsBetterTime it stays 50.
    if (kept && earlier && *kept == *earlier && !rules.keepsBetterTime) {
      *kept = seconds;
    } else {
      KeepBestTime(mine, levelID, kept ? seconds : std::min(seconds, rules.longestNewTime));
    }
  }
  for (const auto& [levelID, seconds] : before) {
    const int* kept = mine.Find(levelID);
    // The other side removed the level. That holds only if this side left its time alone; a time
    // changed here survives.
    if (kept && *kept == seconds && !theirs.contains(levelID)) mine.erase(levelID);
  }
  return mine;
}

bool SameTimes(const LevelTimes& a, const LevelTimes& b) {
  return a.size() == b.size() && std::all_of(a.begin(), a.end(), [&](const auto& entry) {
           const int* other = b.Find(entry.first);
           return other && *other == entry.second;
         });
}

LevelTimes ReadCloudTimes(std::string_view text) {
  LevelTimes times;
  for (std::string_view item : Split(text, ',')) {
    const std::vector<std::string_view> fields = Split(item, ':');
    const std::string levelID(Trim(fields[0]));
    const std::optional<int> seconds = fields.size() > 1 ? ParseLevelTime(fields[1]) : std::nullopt;
    // A repeated id keeps the better time, so "red_1:50,red_1:40" gives 40.
    if (seconds && IsSafeLevelId(levelID)) KeepBestTime(times, levelID, *seconds);
  }
  return times;
}

std::string WriteCloudTimes(const LevelTimes& times) {
  return Join(times, ",",
              [](const auto& entry) { return entry.first + ":" + std::to_string(entry.second); });
}

}  // namespace lanternfold
