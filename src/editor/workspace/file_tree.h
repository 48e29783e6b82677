#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lanternfold {

inline constexpr std::string_view kTextExtension = ".txt";

// The paths of the files in a folder and all its subfolders, in name order, each folder's own files
// first; none for a missing folder.
std::vector<std::string> ListFilesBelow(const std::string& folder);
// Of those, the ones whose file name holds ".txt" anywhere, such as "a.txt.old".
std::vector<std::string> ListTextFilesBelow(const std::string& folder);

// The last component of a path, without ".txt".
std::string LevelNameOf(std::string_view path);
// The name under which a level list offers a file: the last component of its path without its
// last four characters, which end a puzzle's file (so "a.txt.bak" is offered as "a.txt"). Empty
// when the name is no longer than that.
std::string ListedNameOf(std::string_view path);

}  // namespace lanternfold
