#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "progress/formats/level_times.h"

namespace lanternfold {

// The times of each group's cloud key, by group id, as a device last read or wrote them there.
using SeenKeys = std::map<std::string, LevelTimes>;

// One line a group: its id, ":", then the key's own form ("warm:red_1:50,red_2:60"). A group id
// never holds ":", since it names a file of the cloud. Damaged items are skipped, and a group
// without times is left out.
SeenKeys ReadSeenKeys(std::string_view text);
std::string WriteSeenKeys(const SeenKeys& seen);

// The levels whose save the store's latest save must not be, because this device won or erased
// them while another program held the store's lock. They follow the groups in the same file, on a
// line that no group can begin (":forget:red_1,red_2"); a file without one has none.
std::set<std::string> ReadForgottenSaves(std::string_view text);
std::string WriteForgottenSaves(const std::set<std::string>& levelIDs);

}  // namespace lanternfold
