#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The names that an author types become folders and files. Each check answers the name as it is
// stored, without blanks at its ends, or logs the refusal and answers nothing.
namespace lanternfold {

// The workspace's folder of solved grids, which is no project.
inline constexpr char kValidGridsFolder[] = "ValidGrids";

// The longest level name, in bytes, that leaves room in a file name for the generator's numbers.
inline constexpr std::size_t kLongestLevelName = 228;

std::optional<std::string> CheckedProjectName(std::string_view typed);
// A level that is played is saved under its name, beside the editions' progress and settings files,
// so their names are refused too, and so are names too long to be written.
std::optional<std::string> CheckedLevelName(std::string_view typed);
std::optional<std::string> CheckedStyleName(std::string_view typed);

// A name that the author gives a level, which the generator will number, or the reason why it is
// refused, in words for the author.
struct TypedLevelName {
  std::optional<std::string> name;
  std::string refusal;
};
TypedLevelName CheckTypedLevelName(std::string_view typed);

}  // namespace lanternfold
