#include "support/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "support/debug_log.h"

namespace lanternfold {
namespace {

constexpr mode_t kLockFileMode = 0666;  // Narrowed by the user's umask.
constexpr auto kRetryPause = std::chrono::milliseconds(1);

// Whether the path still names the file that the descriptor has open. A holder removes the lock
// file as it lets go, and whoever was waiting on that file then holds a lock that guards nothing.
bool StillNames(int descriptor, const std::string& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(descriptor, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

FileLock::FileLock(const std::string& lockPath, std::chrono::milliseconds patience)
    : path_(lockPath) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    int descriptor = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockFileMode);
    // A lock file that is there already serves when read only too, as on a read-only disk, where
    // the write that follows then fails for the reason that matters.
    if (descriptor < 0) {
      error_ = errno;
      descriptor = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (descriptor < 0) {
      DebugLog("could not open the lock ", lockPath);
      return;
    }
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
      const bool waits = errno == EWOULDBLOCK || errno == EINTR;
      if (!waits || std::chrono::steady_clock::now() >= deadline) {
        error_ = waits ? EWOULDBLOCK : errno;
        DebugLog("could not take the lock ", lockPath);
        ::close(descriptor);
        return;
      }
      std::this_thread::sleep_for(kRetryPause);
    }
    if (StillNames(descriptor, lockPath)) {
      descriptor_ = descriptor;
      error_ = 0;
      return;
    }
    ::close(descriptor);
  }
}

FileLock::~FileLock() {
  if (!IsHeld()) return;
  // Removed while still held, so that no one can take it between the two steps and lose it.
  ::unlink(path_.c_str());
  ::close(descriptor_);
}

}  // namespace lanternfold
