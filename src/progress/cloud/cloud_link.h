#pragma once

#include <optional>
#include <string>

namespace lanternfold {

// The player makes "cloud" in the data folder a link to a folder that their own sync service
// shares. A link to a folder that does not exist syncs nothing, which the game would otherwise
// pass over in silence.
namespace cloud_link {

// The folder "cloud" in the data folder.
std::string Path();

// Where `link` leads, as an absolute path, when it is a symbolic link to nothing; nothing when it
// is anything else or absent.
std::optional<std::string> DanglingTarget(const std::string& link);

// What the player is told of the cloud link when it leads to nothing; nothing when it does not.
std::optional<std::string> DanglingText();

// Says the same on standard error.
void ReportIfDangling();

}  // namespace cloud_link
}  // namespace lanternfold
