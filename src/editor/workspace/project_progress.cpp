/*
 * Points the shared LevelManager, which must already exist, at the project's progress folder.
 */
#include "editor/workspace/project_progress.h"

#include "progress/level_manager.h"

namespace lanternfold {

void UseProjectProgress(const Project& project) {
  LevelManager::instance->UseProjectFolder(project.ProgressFolder());
}

}  // namespace lanternfold
