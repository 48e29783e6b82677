/*
 * Saves unsaved edits under a free name derived from their level, and finds such levels again
 * later by that name alone. KeptName writes the pattern, and CopyNumber and KeptCopyOf read it
 * back, so a change to one needs the same change in the others. At the editor's start,
 * KeptEditsNotice scans the projects through FindKeptEdits and queues one notice with what it
 * found.
 */
#include "editor/screens/kept_edits.h"

#include <algorithm>
#include <utility>

#include "editor/workspace/names.h"
#include "engine/scene/run_state.h"
#include "engine/text/rich_text.h"
#include "model/editor/pe_puzzle_editor.h"
#include "services/notifications/notification_manager.h"
#include "support/debug_log.h"

namespace lanternfold {
namespace {

// Left without its closing parenthesis, so that a copy number can follow.
constexpr std::string_view kMark = " (unsaved";
// CopyNumber accepts up to three digits, so a higher limit here would make names that it does not
// recognise.
constexpr int kMostCopies = 999;
// A notice names no more than these, and counts the rest.
constexpr std::size_t kMostProjectsNamed = 4;
constexpr std::size_t kMostLevelsNamed = 3;

const RunState kRunState{KeptEditsNotice::wasShown};

// Copy 1 carries no number: "Maze" gives "Maze (unsaved)", and copy 2 gives "Maze (unsaved 2)".
std::string KeptName(std::string_view level, int copy) {
  return std::string(level) + std::string(kMark) + (copy > 1 ? " " + std::to_string(copy) : "") +
         ")";
}

// Drops the last character, whole.
std::string_view WithoutLastCharacter(std::string_view text) {
  // The text must not be empty, or the subtraction wraps round. The loop steps back over UTF-8
  // continuation bytes: for a final "é", bytes C3 A9, it moves from A9 to C3, and both are cut.
  std::size_t end = text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// Which copy of `level` the name is: 1 for "<level> (unsaved)", 2 for "<level> (unsaved 2)".
std::optional<int> CopyNumber(std::string_view name, std::string_view level) {
  if (!name.starts_with(level)) return std::nullopt;
  name.remove_prefix(level.size());
  if (!name.starts_with(kMark) || !name.ends_with(')')) return std::nullopt;
  // Leaves what stands between the mark and the parenthesis: " (unsaved 2)" becomes " 2", and "
  // (unsaved)" becomes empty.
  name = name.substr(kMark.size(), name.size() - kMark.size() - 1);
  if (name.empty()) return 1;
  // Lets through a space and one to three characters without a leading zero: " 2" and " 999" pass,
  // " 02" and " 1000" do not. The limit also keeps std::stoi within range.
  if (name.size() < 2 || name.size() > 4 || name[0] != ' ' || name[1] == '0') return std::nullopt;
  name.remove_prefix(1);
  if (!std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  const int copy = std::stoi(std::string(name));
  // A written-out 1 is refused, since KeptName gives the first copy no number.
  return copy >= 2 ? std::optional(copy) : std::nullopt;
}

// The level that a kept level was made of, and which copy it is.
std::optional<std::pair<std::string_view, int>> KeptCopyOf(std::string_view name) {
  // The last mark counts, so that edits of a kept level are told apart: "Maze (unsaved) (unsaved
  // 2)" is copy 2 of "Maze (unsaved)". A mark at the very start leaves no level name and is
  // refused.
  const std::size_t mark = name.rfind(kMark);
  if (mark == std::string_view::npos || mark == 0) return std::nullopt;
  const std::string_view level = name.substr(0, mark);
  const std::optional<int> copy = CopyNumber(name, level);
  if (!copy) return std::nullopt;
  return std::pair{level, *copy};
}

std::string Quoted(std::string_view name) { return "“" + EscapeTags(name) + "”"; }

// “a”, “b” and 2 more.
std::string Listed(const std::vector<std::string>& names, std::size_t most,
                   std::string_view others) {
  const std::size_t named = std::min(names.size(), most);
  std::string text;
  for (std::size_t i = 0; i < named; ++i) {
    // "and" goes before the last name only when the list is shown in full. Five names with a limit
    // of three give "a, b, c and 2 more"; two names give "a and b".
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  if (named < names.size()) {
    text += " and " + std::to_string(names.size() - named) + " " + std::string(others);
  }
  return text;
}

}  // namespace

std::optional<std::string> KeepEdits(const Project& project, std::string_view level,
                                     const PE_PuzzleGrid& grid, std::string_view sumText) {
  for (int copy = 1; copy <= kMostCopies; ++copy) {
    // Shortening starts again from the full name for each copy, because the suffix grows with the
    // number. Characters are dropped until the name check accepts the result.
    std::string_view base = level;
    while (!base.empty() && !CheckTypedLevelName(KeptName(base, copy)).name) {
      base = WithoutLastCharacter(base);
    }
    // An empty level name, or one with no acceptable beginning, ends the search.
    if (base.empty()) break;
    const std::string name = KeptName(base, copy);
    // A name that holds another level is passed over for the next number, while a failed save ends
    // the loop without trying further names.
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
  // Sorts by number, then name. Sorting by name alone would put "(unsaved 10)" before "(unsaved
  // 2)".
  std::ranges::sort(kept);
  std::vector<std::string> names;
  names.reserve(kept.size());
  for (auto& [copy, name] : kept) names.push_back(std::move(name));
  return names;
}

std::vector<KeptInProject> FindKeptEdits(const Workspace& workspace) {
  std::vector<KeptInProject> found;
  if (!workspace.Exists()) return found;
  for (std::string& project : workspace.ListProjects()) {
    std::vector<std::string> levels = workspace.ProjectNamed(project).ListLevels();
    // Ordinary levels go first, as the sort below dereferences KeptCopyOf for each level that is
    // left.
    std::erase_if(levels, [](const std::string& level) { return !KeptCopyOf(level); });
    // Compares the original level, then the copy number: "A (unsaved)", "A (unsaved 2)", "B
    // (unsaved)".
    std::ranges::stable_sort(levels, {},
                             [](const std::string& level) { return *KeptCopyOf(level); });
    if (!levels.empty()) found.push_back({std::move(project), std::move(levels)});
  }
  return found;
}

std::string KeptEditsNoticeText(const std::vector<KeptInProject>& kept,
                                std::string_view openProject) {
  std::vector<std::string> lines;
  // Makes a line for each project, though only the first kMostProjectsNamed are printed; the rest
  // are needed for the count. With six projects, four lines are followed by "And in 2 more
  // projects."
  for (const auto& [project, levels] : kept) {
    std::vector<std::string> names;
    names.reserve(levels.size());
    for (const std::string& level : levels) names.push_back(Quoted(level));
    lines.push_back((project == openProject ? "In " + Quoted(project) + ", the project open now: "
                                            : "In project " + Quoted(project) + ": ") +
                    Listed(names, kMostLevelsNamed, "more") + ".");
  }
  std::string text =
      "Changes that were not saved when the editor was ended are kept as levels of their own.\n\n";
  for (std::size_t i = 0; i < std::min(lines.size(), kMostProjectsNamed); ++i) {
    text += lines[i] + "\n";
  }
  if (lines.size() > kMostProjectsNamed) {
    text += "And in " + std::to_string(lines.size() - kMostProjectsNamed) + " more projects.\n";
  }
  return text +
         "\nTo open one, choose its project in Change Project, then the level in Edit Level, under "
         "“Open a level”. They are named at each start for as long as their files are there.";
}

void KeptEditsNotice::Start() {
  // The flag is set before the manager is looked for, so a first start without one uses up the
  // notice as well.
  if (std::exchange(wasShown, true) || !NotificationManager::instance) return;
  const std::vector<KeptInProject> kept = FindKeptEdits(Workspace::Current());
  if (kept.empty()) return;
  // With an action, though no button shows it, the notice goes with the menu if a key leaves it
  // first, rather than coming up later over another screen.
  NotificationManager::instance->QueueNotification(
      kTitle, KeptEditsNoticeText(kept, PE_PuzzleEditor::PROJECT_NAME), "", [] {}, true);
}

}  // namespace lanternfold
