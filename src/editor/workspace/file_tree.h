#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lanternfold {

inline constexpr std::string_view kTextExtension = ".txt";

// The paths of the files in a folder and all its subfolders, in name order, each folder's own files
// first; none for a missing folder.
std::vector<std::string> ListFilesBelow(const std::string& folder);
// Of those, the ones that end in ".txt".
std::vector<std::string> ListTextFilesBelow(const std::string& folder);

// The last component of a path, without ".txt".
std::string LevelNameOf(std::string_view path);

}  // namespace lanternfold
