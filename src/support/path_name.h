#pragma once

#include <string_view>

namespace lanternfold {

// The one check for names that are joined into paths (level ids, projects, styles, series ids): a
// single component that is not empty, "." or "..", with no "/", "\", ":" or control character.
bool IsPlainName(std::string_view name);

// Throws std::invalid_argument unless `name` is plain.
void RequirePlainName(std::string_view name);

}  // namespace lanternfold
