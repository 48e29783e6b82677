#include <unistd.h>

#include "progress/formats/progress_file.h"
#include "progress/formats/stored_lines.h"
#include "progress/formats/waiting_file.h"
#include "progress/level_manager.h"
#include "support/debug_log.h"
#include "support/files.h"
#include "support/text.h"

// An erase of progress touches several files: the saves of the packs' levels, the progress file
// and the cloud's. Its record, `<progress file>.<process id>.erasing`, is written whole before the
// first of them changes, and holds the parts
//   levels  the erased levels, one a line
//   mine    the progress as this copy held it, without those levels
//   before  the progress as this copy held it
//   save L  the save of level L as it was, for each level that had one
// A start that finds it merges the progress as a save of that copy would have, removes each save
// that still holds what it held, and has the cloud forget the levels' saves too.
namespace lanternfold {
namespace {

// Part names end at the first ":", which no level id holds.
constexpr std::string_view kSavePart = "save ";

}  // namespace

void LevelManager::BeginErase(const std::vector<const LevelSelect*>& packs) {
  if (savePath_.empty()) return;
  DebugLog("erasing ", packs.size(), " packs");
  const StoredProgress before{completedLevels_, hollowStarLevels_};
  StoredProgress mine = before;
  WaitingParts record;
  std::string& levels = record["levels"];
  for (const LevelSelect* pack : packs) {
    for (const LevelInfo& level : pack->levels) {
      const std::string& id = level.levelName;
      levels += id + "\n";
      mine.times.erase(id);
      mine.markedForReplay.erase(id);
      if (const std::optional<std::string> path = SavePathOf(id)) {
        if (std::optional<std::string> save = files_.Read(*path)) {
          record[std::string(kSavePart) + id] = std::move(*save);
        }
      }
    }
  }
  record["mine"] = WriteProgressFile(mine);
  record["before"] = WriteProgressFile(before);
  const std::string path = KeptPathFor(savePath_, static_cast<int>(::getpid()), kErasingSuffix);
  // Without its record the erase still goes ahead, as it would on a disk that takes no new file.
  if (WriteFileAtomically(path, WriteWaitingFile(record))) {
    DebugLog("recorded the erase in ", path);
    eraseRecord_ = path;
  }
}

void LevelManager::EndErase() { RemoveEraseRecordOnceSaved(); }

// Work that waits for a lock is kept at the quit, in files that a later start writes in turn; a
// kill before then loses it, so the record stays until then.
void LevelManager::RemoveEraseRecordOnceSaved() {
  if (!eraseRecord_ || (HasWaitingWork() && !isQuitting_)) return;
  if (RemoveFile(*eraseRecord_)) DebugLog("the erase is saved: removed ", *eraseRecord_);
  eraseRecord_.reset();
}

void LevelManager::FinishCutShortErases() {
  if (savePath_.empty()) return;
  const std::string progressName = savePath_.substr(basePath_.size() + 1);
  for (const std::string& name : ListFiles(basePath_)) {
    if (TargetOfKeptName(name, kErasingSuffix) != progressName) continue;
    const std::string path = basePath_ + "/" + name;
    const std::optional<WaitingParts> record = ReadWaitingFile(files_.Read(path).value_or(""));
    if (!record) {
      DebugLog("not finishing the erase of ", path, ", which could not be read whole");
      continue;
    }
    // A lock that another program holds leaves the record for a later start.
    if (FinishErase(*record) && RemoveFile(path)) DebugLog("finished the erase of ", path);
  }
}

bool LevelManager::FinishErase(const WaitingParts& record) {
  bool isFinished = WriteKeptProgress(record);
  const bool isProgressErased = isFinished;
  const std::string levels = PartOf(record, "levels");
  for (std::string_view id : StoredLines(levels)) {
    if (isProgressErased) erasedAtStart_.emplace(id);
    const auto save = record.find(std::string(kSavePart) + std::string(id));
    const std::optional<std::string> path = SavePathOf(id);
    if (save == record.end() || !path || !PathExists(*path)) continue;
    // A save that another copy has written since is a game begun after the erase.
    isFinished = files_.Update(*path, [&](const std::optional<std::string>& onDisk) {
      return onDisk == save->second ? FileChange::Remove() : FileChange::Keep();
    }) && isFinished;
  }
  return isFinished;
}

}  // namespace lanternfold
