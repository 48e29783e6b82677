#pragma once

#include <string_view>
#include <vector>

namespace lanternfold {

// The lines of a storage file that can hold a record: trimmed, and at least three characters long.
std::vector<std::string_view> StoredLines(std::string_view text);

}  // namespace lanternfold
