#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lanternfold {

// A text of assets/, embedded in the program, by its path without ".txt".
std::optional<std::string> ReadPackagedText(std::string_view path);

}  // namespace lanternfold
