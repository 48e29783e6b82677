#include "editor/workspace/names.h"

#include "progress/formats/file_names.h"
#include "support/debug_log.h"
#include "support/path_name.h"
#include "support/text.h"

namespace lanternfold {
namespace {

using IsReserved = bool (*)(std::string_view name);

std::optional<std::string> Checked(std::string_view kind, std::string_view typed,
                                   IsReserved isReserved) {
  const std::string_view name = Trim(typed);
  if (IsPlainName(name) && !isReserved(name)) return std::string(name);
  DebugLog("refused the ", kind, " name \"", typed, "\"");
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckedProjectName(std::string_view typed) {
  // Some file systems ignore the letter case.
  return Checked("project", typed,
                 [](std::string_view name) { return ToLower(name) == ToLower(kValidGridsFolder); });
}

std::optional<std::string> CheckedLevelName(std::string_view typed) {
  return Checked("level", typed, [](std::string_view name) { return !IsSafeLevelId(name); });
}

std::optional<std::string> CheckedStyleName(std::string_view typed) {
  return Checked("style", typed, [](std::string_view) { return false; });
}

}  // namespace lanternfold
