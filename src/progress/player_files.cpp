#include "progress/player_files.h"

#include "support/debug_log.h"
#include "support/files.h"

namespace lanternfold {

std::optional<std::string> PlayerFiles::Read(const std::string& path) {
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text && PathExists(path)) {
    unreadable_.insert(path);
  } else {
    unreadable_.erase(path);
  }
  return text;
}

bool PlayerFiles::Write(const std::string& path, std::string_view text) {
  const std::optional<std::string> present = ReadWholeFile(path);
  // Spares the disk, and keeps sync services from carrying a file that has not changed.
  if (present == text) return true;
  if (!PathExists(path)) {
    unreadable_.erase(path);
  } else if (!present || WasUnreadable(path)) {
    DebugLog("not overwriting ", path, ", which could not be read");
    return false;
  }
  return WriteFileAtomically(path, text);
}

void PlayerFiles::Remove(const std::string& path) {
  if (RemoveFile(path)) unreadable_.erase(path);
}

}  // namespace lanternfold
