#include "editor/workspace/names.h"

#include <algorithm>

#include "progress/formats/file_names.h"
#include "support/debug_log.h"
#include "support/path_name.h"
#include "support/text.h"

namespace lanternfold {
namespace {

using IsReserved = bool (*)(std::string_view name);

// Most file systems take names of up to 255 bytes. The longest file named after a level is its
// text, "<name>.txt", while WriteFileAtomically writes it as "<name>.txt.<process id>.partial",
// with a process id of up to 7 digits.
constexpr std::size_t kLongestFileName = 255;
constexpr std::size_t kLongestWritingSuffix =
    std::string_view(".txt").size() + std::string_view(".1234567.partial").size();
constexpr std::size_t kLongestStoredName = kLongestFileName - kLongestWritingSuffix;
// The generator names a level's puzzles "<level>_00001" on, with a sixth digit past 99,999.
constexpr std::size_t kLongestNumber = std::string_view("_000000").size();

std::optional<std::string> Checked(std::string_view kind, std::string_view typed,
                                   IsReserved isReserved) {
  const std::string_view name = Trim(typed);
  if (IsPlainName(name) && !isReserved(name)) return std::string(name);
  DebugLog("refused the ", kind, " name \"", typed, "\"");
  return std::nullopt;
}

// How many characters must go from the end of `name` for it to take no more than `bytes`.
int CharactersOver(std::string_view name, std::size_t bytes) {
  const auto continues = [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
  };
  int count = 0;
  while (name.size() > bytes) {
    std::size_t start = name.size() - 1;
    while (start > 0 && continues(name[start])) --start;
    name = name.substr(0, start);
    ++count;
  }
  return count;
}

std::string TooLong(std::string_view name, std::size_t bytes, std::string_view asWhat) {
  const int over = CharactersOver(name, bytes);
  return "That name is " + std::to_string(over) + (over == 1 ? " character" : " characters") +
         " too long to be saved as " + std::string(asWhat) + ".";
}

int CountCharacters(std::string_view utf8) {
  const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
  return static_cast<int>(std::ranges::count_if(utf8, startsCharacter));
}

constexpr char kUnusable[] =
    "That name cannot be used. Try letters, digits and spaces, without / \\ or :.";

}  // namespace

static_assert(kLongestLevelName == kLongestStoredName - kLongestNumber);

std::optional<std::string> CheckedProjectName(std::string_view typed) {
  // Some file systems ignore the letter case.
  return Checked("project", typed,
                 [](std::string_view name) { return ToLower(name) == ToLower(kValidGridsFolder); });
}

std::optional<std::string> CheckedLevelName(std::string_view typed) {
  return Checked("level", typed, [](std::string_view name) {
    return !IsSafeLevelId(name) || name.size() > kLongestStoredName;
  });
}

std::optional<std::string> CheckedStyleName(std::string_view typed) {
  return Checked("style", typed, [](std::string_view) { return false; });
}

TypedLevelName CheckTypedLevelName(std::string_view typed) {
  const std::string_view name = Trim(typed);
  if (name.empty()) return {.refusal = "A level needs a name.", .isUnfinished = true};
  if (!IsPlainName(name)) return {.refusal = kUnusable};
  if (!IsSafeLevelId(name)) {
    return {.refusal = "That name is kept for the program's own files. Try another one."};
  }
  if (name.size() > kLongestLevelName)
    return {.refusal = TooLong(name, kLongestLevelName, "a file")};
  return {.name = std::string(name)};
}

TypedName CheckTypedProjectName(std::string_view typed) {
  const std::string_view name = Trim(typed);
  if (!IsPlainName(name) && !name.empty()) return {.refusal = kUnusable};
  if (!name.empty() && !CheckedProjectName(name)) {
    return {.refusal = "That name is kept for the folder of solved grids. Try another one."};
  }
  if (name.size() > kLongestProjectName) {
    return {.refusal = TooLong(name, kLongestProjectName, "a folder")};
  }
  if (CountCharacters(name) < kShortestProjectName) {
    return {.refusal = "A project's name needs four characters or more.", .isUnfinished = true};
  }
  return {.name = std::string(name)};
}

}  // namespace lanternfold
