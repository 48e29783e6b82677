#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace lanternfold {

inline constexpr std::string_view kLockFileSuffix = ".lock";

// What the main thread may wait for a lock: well under a frame, which is 33 ms when idle. A copy
// that finds the lock busy for longer tries again in a later frame.
inline constexpr std::chrono::milliseconds kFramePatience{5};

// The lock that guards the file at `path` lies beside it.
inline std::string LockPathFor(const std::string& path) {
  return path + std::string(kLockFileSuffix);
}

// Keeps the other copies of the program on this machine from changing a file between our reading
// it and our renaming a new version over it. The lock is advisory and lies on a file of its own,
// since the rename replaces the file it guards. The lock file is there only while someone holds
// or waits for the lock.
class FileLock {
 public:
  // Waits at most `patience` for a copy that holds the lock to let it go.
  explicit FileLock(const std::string& lockPath,
                    std::chrono::milliseconds patience = kFramePatience);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // False when the lock file could not be made or another copy kept the lock too long.
  bool IsHeld() const { return descriptor_ >= 0; }
  // Why the lock is not held, as an errno value: EWOULDBLOCK when another copy kept it.
  int Error() const { return error_; }

 private:
  std::string path_;
  int descriptor_ = -1;
  int error_ = 0;
};

}  // namespace lanternfold
