#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lanternfold {

// All rules of a style in one paragraph, as the single-variant editions word them. The key must
// match exactly.
std::optional<std::string> StyleParagraph(std::string_view style);

}  // namespace lanternfold
