/*
 * Builds the level list that the editor's pack shows. The constructor points progress at the open
 * project, finds or adds the pack, and fills it by one of two routes chosen by savedPuzzles: files
 * listed from the saved folder and graded by their own records, or the open level's analysis file,
 * filtered, sorted and cut to a quota per difficulty. Without an analysis file the second route
 * lists the level's folder instead. The filters are static, so they must be set before a helper is
 * made.
 */
#include "editor/screens/lists/pe_level_select_helper.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "analyser/pe_puzzle_analysis.h"
#include "editor/screens/lists/analysis_records.h"
#include "editor/screens/pe_puzzle_manager.h"
#include "editor/workspace/file_tree.h"
#include "editor/workspace/names.h"
#include "editor/workspace/project.h"
#include "editor/workspace/project_progress.h"
#include "engine/scene/run_state.h"
#include "model/puzzle/format_error.h"
#include "progress/level_manager.h"
#include "services/notifications/notification_manager.h"
#include "support/debug_log.h"
#include "support/files.h"
#include "support/text.h"

namespace lanternfold {
namespace {

using Helper = PE_LevelSelectHelper;

const RunState kRunState{
    Helper::savedPuzzles,      Helper::numPerDifficulty,    Helper::minDifficulty,
    Helper::maxDifficulty,     Helper::minGivens,           Helper::maxGivens,
    Helper::givenMatch,        Helper::emptyMatch,          Helper::requiredTechniques,
    Helper::allowedTechniques, Helper::restrictedTechniques};

// The difficulty shown for a puzzle that has no analysis record.
constexpr int kUngraded = 1;

LevelInfo LevelAt(const std::string& name, const std::string& path, int difficulty) {
  return {.levelName = name, .title = name, .difficulty = difficulty, .filePath = path};
}

// Playing a level saves progress under its name, and a level is opened by its name. So of the
// files listed, one whose name is refused is not offered, and of two that are offered under one
// name only the first is.
std::vector<std::string> Offered(std::vector<std::string> paths) {
  std::set<std::string> names;
  // The set is captured by reference, so copies of the predicate share it. A refused name returns
  // before the insert and takes up no place in it.
  std::erase_if(paths, [&names](const std::string& path) {
    const std::string name = ListedNameOf(path);
    if (CheckedLevelName(name) != name) return true;
    if (names.insert(name).second) return false;
    DebugLog("a puzzle of this name is listed already: ", path);
    return true;
  });
  return paths;
}

// Only the first record counts. No record gives 1, while an unreadable file or a malformed record
// gives nullopt, which keeps the puzzle out of the list.
std::optional<int> ReadDifficulty(const std::string& path) try {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) return std::nullopt;
  const std::vector<std::string_view> records = FindAnalysisRecords(*text);
  return records.empty() ? kUngraded : PE_AnalysisData(records.front()).difficulty;
} catch (const FormatError& error) {
  DebugLog(path, ": ", error.what());
  return std::nullopt;
}

// Every file whose path below the folder holds ".txt", in its own name or in a subfolder's: the
// folders above it are the workspace's, and their names say nothing of the file.
std::vector<std::string> ListSavedPuzzleFiles(const std::string& folder) {
  std::vector<std::string> paths = ListFilesBelow(folder);
  std::erase_if(paths, [&folder](std::string_view path) {
    // Relies on each path starting with the folder as given: for folder "/w/a.txt" and path
    // "/w/a.txt/b" only "/b" is searched, so the file is left out.
    return !ContainsText(path.substr(folder.size()), kTextExtension);
  });
  return paths;
}

std::vector<LevelInfo> PopulateSavedLevels() {
  const std::string folder = Project::Current().SavedPuzzlesFolder();
  CreateFolders(folder);
  std::vector<LevelInfo> levels;
  for (const std::string& path : Offered(ListSavedPuzzleFiles(folder))) {
    if (const auto difficulty = ReadDifficulty(path)) {
      levels.push_back(LevelAt(ListedNameOf(path), path, *difficulty));
    }
  }
  // Stable, so puzzles of equal difficulty keep the order in which they were listed.
  std::ranges::stable_sort(levels, {}, &LevelInfo::difficulty);
  return levels;
}

std::vector<LevelInfo> PopulateLevelSelect() {
  const Project project = Project::Current();
  const auto folder = project.GeneratedFolderOf(PE_PuzzleManager::LEVEL_NAME);
  const auto analysis = project.AnalysisFileOf(PE_PuzzleManager::LEVEL_NAME);
  std::vector<LevelInfo> levels;
  if (!folder || !analysis) return levels;
  project.CreateFolders();

  if (!PathExists(*analysis)) {
    // Whatever the level's folder holds: a name need not end in ".txt" here.
    DebugLog(*folder);
    CreateFolders(*folder);
    const std::vector<std::string> paths = ListFilesBelow(*folder);
    DebugLog(paths.size());
    for (const std::string& path : Offered(paths)) {
      levels.push_back(LevelAt(ListedNameOf(path), path, kUngraded));
    }
    return levels;
  }
  for (const PE_AnalysisData& record : Helper::GetFilteredAnalysisData(*analysis)) {
    const std::string path = *folder + '/' + record.levelName + std::string(kTextExtension);
    levels.emplace_back(LevelAt(record.levelName, path, record.difficulty)).isEditorLevel = true;
  }
  return levels;
}

// The two match filters work one way: when set they demand the match, when unset they let records
// with and without it pass. A negative quality never passes, whatever the filters.
bool PassesFilters(const PE_AnalysisData& record) {
  return record.difficulty >= Helper::minDifficulty && record.difficulty <= Helper::maxDifficulty &&
         record.numGivens >= Helper::minGivens && record.numGivens <= Helper::maxGivens &&
         record.quality >= 0 && (record.emptyMatch || !Helper::emptyMatch) &&
         (record.givenMatch || !Helper::givenMatch) && Helper::PassesTechniquesFilter(record);
}

// Quality is negated to put the highest first. With equal difficulty 3, qualities 8 and 5 give -8
// and -5, so 8 leads; fewer givens and then the name, ignoring case, settle ties.
auto ListingOrder(const PE_AnalysisData& record) {
  return std::tuple(record.difficulty, -record.quality, record.numGivens,
                    ToLower(record.levelName));
}

// Reuses the pack when there is one, so making a second helper refills it rather than adding
// another.
LevelSelect& EditorPack() {
  LevelManager& manager = *LevelManager::instance;
  LevelSelect* const pack = manager.GetLevelSelect(Helper::kPackId);
  return pack ? *pack : manager.AddPack({.levelSelectID = Helper::kPackId});
}

}  // namespace

void PE_LevelSelectHelper::ChooseSavedPuzzles() {
  savedPuzzles = true;
  givenMatch = emptyMatch = false;
}

std::vector<PE_AnalysisData> PE_LevelSelectHelper::GetFilteredAnalysisData(
    const std::string& path) {
  std::vector<PE_AnalysisData> records = GetAnalysisData(path);
  std::erase_if(records, std::not_fn(PassesFilters));
  // Sorting has to come before the cut below, which keeps the first ones it meets. With a quota of
  // 2 and qualities 4, 9 and 7 in one difficulty, 9 and 7 stay.
  std::ranges::stable_sort(records, {}, ListingOrder);

  std::vector<PE_AnalysisData> best;
  std::map<int, int> countByDifficulty;
  for (PE_AnalysisData& record : records) {
    // A difficulty met for the first time starts from 0 and counts as 1 here. A quota of 0 leaves
    // the list empty.
    if (++countByDifficulty[record.difficulty] <= numPerDifficulty)
      best.push_back(std::move(record));
  }
  return best;
}

bool PE_LevelSelectHelper::PassesTechniquesFilter(const PE_AnalysisData& data) {
  if (!requiredTechniques || !allowedTechniques || !restrictedTechniques) return true;
  const auto used = PE_PuzzleAnalysis::GetTechniquesUsed(data.techniquesUsed);
  const auto isUsed = [&](const std::string& code) { return used.contains(code); };
  // An empty list restricts or requires nothing. allowedTechniques is tested only for being set.
  return std::ranges::none_of(*restrictedTechniques, isUsed) &&
         std::ranges::all_of(*requiredTechniques, isUsed);
}

void PE_LevelSelectHelper::SaveLevel(const LevelInfo& info) {
  const bool isCopied = Project::Current().CopyIntoSavedPuzzles(info.filePath, info.levelName);
  NotificationManager::instance->QueueNotification(
      isCopied ? "Puzzle Saved" : "Not Saved",
      isCopied ? "You will find it under Saved Puzzles in the main menu."
               : "A saved puzzle has this name already, or the copy could not be written.");
}

PE_LevelSelectHelper::PE_LevelSelectHelper() {
  LevelSelect::loadLevelSelectID = kPackId;
  // The cards show the stars and times of this project's levels, and play them.
  UseProjectProgress(Project::Current());
  LevelSelect& ls = EditorPack();
  ls.title = savedPuzzles ? "Saved Puzzles" : "Generated Puzzles";
  // Assigned as a whole, so nothing of an earlier list stays in the pack.
  ls.levels = savedPuzzles ? PopulateSavedLevels() : PopulateLevelSelect();
  DebugLog("LS HELPER");
}

}  // namespace lanternfold
