#pragma once

#include <string_view>

namespace lanternfold {

// The introduction or tip that a level names by its message id, as rich text. Empty for an
// unknown id.
std::string_view GetLevelMessage(std::string_view id);

}  // namespace lanternfold
