/*
 * Gets a level's puzzle by file path or, when that is empty, by name from LevelManager, whose
 * `instance` must then be set; a std::exception thrown on either way ends as a null result.
 */
#include "menus/levels/level_puzzle.h"

#include <exception>

#include "progress/level_manager.h"
#include "support/debug_log.h"
#include "support/files.h"

namespace lanternfold {

std::shared_ptr<PuzzleGrid> ReadLevelPuzzle(const LevelInfo& info) try {
  if (info.filePath.empty()) return LevelManager::instance->LoadPuzzle(info.levelName);
  if (const auto text = ReadWholeFile(info.filePath)) return PuzzleGrid::ParsePuzzleGrid(*text);
  DebugLog("error: couldn't find file at: ", info.filePath);
  return nullptr;
} catch (const std::exception& failure) {
  DebugLog("cannot read ", info.levelName, ": ", failure.what());
  return nullptr;
}

}  // namespace lanternfold
