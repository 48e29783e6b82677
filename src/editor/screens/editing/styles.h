#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lanternfold {

// The style keys that the editor offers. A key that belongs with two groups is listed with both.
std::vector<std::string> EditorStyles();

// The family that a line drawn in this style is filed under: thermometers, unless it names another.
std::string_view LineFamilyOf(std::string_view style);

}  // namespace lanternfold
