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

// The longest project name, in bytes: a project is a folder, and most file systems take names of up
// to 255 bytes.
inline constexpr std::size_t kLongestProjectName = 255;
inline constexpr int kShortestProjectName = 4;  // In characters.

// A name that the author typed, or the reason why it is refused, in words for the author.
struct TypedName {
  std::optional<std::string> name;
  std::string refusal;
  // Refused only for now: typing on may make it a name, so it is not worth telling while it is
  // typed.
  bool isUnfinished = false;
};
using TypedLevelName = TypedName;

// A level's name, which the generator will number.
TypedLevelName CheckTypedLevelName(std::string_view typed);
// A new project's name. Whether a project of that name exists already is the caller's to tell.
TypedName CheckTypedProjectName(std::string_view typed);

}  // namespace lanternfold
