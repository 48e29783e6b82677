#pragma once

#include <optional>
#include <string>
#include <string_view>

// The names that an author types become folders and files. Each check answers the name as it is
// stored, without blanks at its ends, or logs the refusal and answers nothing.
namespace lanternfold {

// The workspace's folder of solved grids, which is no project.
inline constexpr char kValidGridsFolder[] = "ValidGrids";

std::optional<std::string> CheckedProjectName(std::string_view typed);
// A level that is played is saved under its name, beside the editions' progress and settings files,
// so their names are refused too.
std::optional<std::string> CheckedLevelName(std::string_view typed);
std::optional<std::string> CheckedStyleName(std::string_view typed);

}  // namespace lanternfold
