#include "editor/screens/kept_edits.h"

#include <algorithm>
#include <utility>

#include "editor/workspace/names.h"
#include "support/debug_log.h"

namespace lanternfold {
namespace {

constexpr std::string_view kMark = " (unsaved";
constexpr int kMostCopies = 999;

std::string KeptName(std::string_view level, int copy) {
  return std::string(level) + std::string(kMark) + (copy > 1 ? " " + std::to_string(copy) : "") +
         ")";
}

// Drops the last character, whole.
std::string_view WithoutLastCharacter(std::string_view text) {
  std::size_t end = text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// Which copy of `level` the name is: 1 for "<level> (unsaved)", 2 for "<level> (unsaved 2)".
std::optional<int> CopyNumber(std::string_view name, std::string_view level) {
  if (!name.starts_with(level)) return std::nullopt;
  name.remove_prefix(level.size());
  if (!name.starts_with(kMark) || !name.ends_with(')')) return std::nullopt;
  name = name.substr(kMark.size(), name.size() - kMark.size() - 1);
  if (name.empty()) return 1;
  if (name.size() < 2 || name.size() > 4 || name[0] != ' ' || name[1] == '0') return std::nullopt;
  name.remove_prefix(1);
  if (!std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  const int copy = std::stoi(std::string(name));
  return copy >= 2 ? std::optional(copy) : std::nullopt;
}

}  // namespace

std::optional<std::string> KeepEdits(const Project& project, std::string_view level,
                                     const PE_PuzzleGrid& grid, std::string_view sumText) {
  for (int copy = 1; copy <= kMostCopies; ++copy) {
    std::string_view base = level;
    while (!base.empty() && !CheckTypedLevelName(KeptName(base, copy)).name) {
      base = WithoutLastCharacter(base);
    }
    if (base.empty()) break;
    const std::string name = KeptName(base, copy);
    if (project.HoldsOtherLevel(name, grid, sumText)) continue;
    if (project.SaveLevel(name, grid, sumText)) return name;
    break;
  }
  DebugLog("the unsaved changes of \"", level, "\" could not be kept");
  return std::nullopt;
}

std::vector<std::string> KeptEditsOf(std::string_view level,
                                     const std::vector<std::string>& levels) {
  std::vector<std::pair<int, std::string>> kept;
  for (const std::string& name : levels) {
    if (const std::optional<int> copy = CopyNumber(name, level)) kept.emplace_back(*copy, name);
  }
  std::ranges::sort(kept);
  std::vector<std::string> names;
  names.reserve(kept.size());
  for (auto& [copy, name] : kept) names.push_back(std::move(name));
  return names;
}

}  // namespace lanternfold
