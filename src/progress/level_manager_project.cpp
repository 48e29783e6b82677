#include "progress/formats/file_names.h"
#include "progress/level_manager.h"
#include "services/game_manager.h"
#include "support/debug_log.h"
#include "support/files.h"

namespace lanternfold {

// The messages and the settings stay in the data folder: they belong to the person, not to what
// they play, and the settings say where the projects are.
void LevelManager::UseProjectFolder(const std::string& folder) {
  if (folder == basePath_) return;
  const std::optional<std::string> name =
      EditionFileName(GameManager::instance->gameID, EditionFile::Progress);
  if (!name) return;
  if (!CreateFolders(folder)) DebugLog("no folder for progress at ", folder);
  basePath_ = folder;
  savePath_ = folder + "/" + *name;
  hollowStarLevels_.clear();
  newLevelClearID_.clear();
  // The saves of another project's levels are no concern of this one.
  knownSave_.reset();
  TakeInWaitingFiles(folder);
  LoadProgress();
}

}  // namespace lanternfold
