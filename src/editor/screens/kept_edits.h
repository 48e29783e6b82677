#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/workspace/project.h"

namespace lanternfold {

// When the editor is ended with changes that nobody could be asked about, they are kept as a level
// of their own beside the one they were made on, "<level> (unsaved)", then "<level> (unsaved 2)"
// and on, so that they replace nothing. A name too long for that is shortened at its end.

// Writes the kept level and answers its name, or nothing when it cannot be written.
std::optional<std::string> KeepEdits(const Project& project, std::string_view level,
                                     const PE_PuzzleGrid& grid, std::string_view sumText);

// The kept levels among `levels` that hold changes made on `level`, the latest last.
std::vector<std::string> KeptEditsOf(std::string_view level,
                                     const std::vector<std::string>& levels);

}  // namespace lanternfold
