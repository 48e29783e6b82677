#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

namespace lanternfold {

// Another program, such as a stuck copy of the game or a sync service, that holds locks until it
// is told to let go.
class LockHolder {
 public:
  explicit LockHolder(const std::vector<std::string>& lockPaths) {
    int ready[2];
    if (::pipe(ready) != 0 || ::pipe(release_) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      ::close(release_[1]);
      for (const std::string& path : lockPaths) {
        const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT, 0666);
        if (descriptor < 0 || ::flock(descriptor, LOCK_EX) != 0) ::_exit(1);
      }
      char signal = 'r';
      (void)!::write(ready[1], &signal, 1);
      (void)!::read(release_[0], &signal, 1);
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release_[0]);
    char signal = 0;
    isHolding_ = ::read(ready[0], &signal, 1) == 1;
    ::close(ready[0]);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  ~LockHolder() { Release(); }

  bool IsHolding() const { return isHolding_; }
  void Release() {
    if (child_ <= 0) return;
    ::close(release_[1]);
    ::waitpid(std::exchange(child_, -1), nullptr, 0);
  }

 private:
  pid_t child_ = -1;
  int release_[2] = {-1, -1};
  bool isHolding_ = false;
};

}  // namespace lanternfold
