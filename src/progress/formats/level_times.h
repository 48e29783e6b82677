#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "support/ordered_map.h"

namespace lanternfold {

// The best time, in whole seconds, of each completed level. A time of 0 or -1 is unknown.
using LevelTimes = OrderedMap<std::string, int>;

inline constexpr int kUnknownTime = -1;

// Nothing unless the text is a whole number of -1 or more.
std::optional<int> ParseLevelTime(std::string_view text);

// Adds the level, or keeps the better of its two times; any real time is better than an unknown
// one. The order of the two never matters, so devices that merge each other's times agree.
void KeepBestTime(LevelTimes& times, const std::string& levelID, int seconds);

// How MergeTimes treats a level that the other side holds.
struct TimeMerge {
  // Whether a level that both sides hold keeps the better of their times, even when only the other
  // side changed it.
  bool keepsBetterTime = false;
  // The most that a level enters with when only the other side holds it.
  int longestNewTime = std::numeric_limits<int>::max();
};

// Takes in what the other side changed since `before`, which both sides last held: what only one
// side added, changed or removed is taken from that side, and a level whose time both changed
// keeps the better time. New levels follow `mine`, in the other side's order.
LevelTimes MergeTimes(LevelTimes mine, const LevelTimes& before, const LevelTimes& theirs,
                      const TimeMerge& rules = {});

// The same levels with the same times, in any order.
bool SameTimes(const LevelTimes& a, const LevelTimes& b);

// The cloud's form, "id:seconds,id:seconds". Damaged items are skipped.
LevelTimes ReadCloudTimes(std::string_view text);
std::string WriteCloudTimes(const LevelTimes& times);

}  // namespace lanternfold
