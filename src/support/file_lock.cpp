#include "support/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "support/debug_log.h"

namespace lanternfold {
namespace {

constexpr mode_t kLockFileMode = 0666;  // Narrowed by the user's umask.
constexpr auto kRetryPause = std::chrono::milliseconds(2);

}  // namespace

FileLock::FileLock(const std::string& lockPath, std::chrono::milliseconds patience) {
  const int descriptor = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockFileMode);
  if (descriptor < 0) {
    DebugLog("could not open the lock ", lockPath);
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
      DebugLog("could not take the lock ", lockPath);
      ::close(descriptor);
      return;
    }
    std::this_thread::sleep_for(kRetryPause);
  }
  descriptor_ = descriptor;
}

FileLock::~FileLock() {
  // Closing the descriptor lets the lock go.
  if (IsHeld()) ::close(descriptor_);
}

}  // namespace lanternfold
