#pragma once

#include <chrono>
#include <string>

namespace lanternfold {

// Keeps the other copies of the program on this machine from changing a file between our reading
// it and our renaming a new version over it. The lock is advisory and lies on a file of its own,
// since the rename replaces the file it guards; the lock file itself is left in place, empty.
class FileLock {
 public:
  // Waits at most `patience` for a copy that holds the lock to let it go.
  explicit FileLock(const std::string& lockPath,
                    std::chrono::milliseconds patience = std::chrono::seconds(2));
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // False when the lock file could not be made or another copy kept the lock too long.
  bool IsHeld() const { return descriptor_ >= 0; }

 private:
  int descriptor_ = -1;
};

}  // namespace lanternfold
