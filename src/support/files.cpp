#include "support/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "support/debug_log.h"
#include "support/file_lock.h"

namespace lanternfold {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporarySuffix = ".partial";
constexpr mode_t kNewFileMode = 0666;  // Narrowed by the user's umask.

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags)
      : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, kNewFileMode)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (IsOpen()) ::close(descriptor_);
  }

  bool IsOpen() const { return descriptor_ >= 0; }
  bool Flush() { return ::fsync(descriptor_) == 0; }
  // Without waiting; false when another open file holds it.
  bool Lock() { return ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0; }

  bool Status(struct stat& status) const { return ::fstat(descriptor_, &status) == 0; }

  // Fails, with errno set, on an error or once the text would grow past `maxBytes`.
  bool ReadAll(std::string& text, std::size_t maxBytes) {
    std::array<char, 16384> block;
    while (const ssize_t count = ::read(descriptor_, block.data(), block.size())) {
      if (count < 0 && errno != EINTR) return false;
      if (count <= 0) continue;
      if (static_cast<std::size_t>(count) > maxBytes - text.size()) {
        errno = EFBIG;
        return false;
      }
      text.append(block.data(), count);
    }
    return true;
  }

  bool WriteAll(std::string_view text) {
    while (!text.empty()) {
      const ssize_t count = ::write(descriptor_, text.data(), text.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) text.remove_prefix(count);
    }
    return true;
  }

 private:
  int descriptor_;
};

// Leaves errno as it found it, for the caller to read.
void LogFailure(std::string_view action, const std::string& path, int error = errno) {
  DebugLog("could not ", action, " ", path, ": ", std::generic_category().message(error));
  errno = error;
}

bool IsTemporaryName(std::string_view name) { return name.ends_with(kTemporarySuffix); }

// The file whose temporary file this is, by the form that WriteFileAtomically gives it; nothing
// for any other name.
std::optional<std::string_view> FileOfTemporaryName(std::string_view name) {
  if (!name.ends_with(kTemporarySuffix)) return std::nullopt;
  name.remove_suffix(kTemporarySuffix.size());
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return std::nullopt;
  const std::string_view processID = name.substr(dot + 1);
  if (!std::all_of(processID.begin(), processID.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return name.substr(0, dot);
}

// How long ago the file last changed; negative for a time ahead of this machine's clock.
std::chrono::seconds AgeOf(const struct stat& status) {
  const auto changed = std::chrono::system_clock::from_time_t(status.st_mtim.tv_sec);
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now() -
                                                          changed);
}

// True when the temporary file was removed: it is a regular file, no process holds its lock, and
// it has been quiet long enough.
bool RemoveIfLeftOver(const std::string& path, std::chrono::seconds quietFor) {
  OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
  struct stat status {};
  if (!file.IsOpen() || !file.Status(status) || !S_ISREG(status.st_mode)) return false;
  if (AgeOf(status) < quietFor || !file.Lock()) return false;
  // Its writer may not have renamed it yet, but it no longer runs.
  return ::unlink(path.c_str()) == 0;
}

// Leads the rename to the disk. Not every file system can, and the file is whole either way.
void FlushFolderOf(const std::string& path) {
  OpenFile folder(fs::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) folder.Flush();
}

std::vector<std::string> ListEntries(const std::string& folder, fs::file_type type) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    std::error_code ignored;
    std::string name = entry->path().filename();
    // Unlike status(), these answer from the listing itself and spare a system call an entry.
    const bool isWanted = type == fs::file_type::directory ? entry->is_directory(ignored)
                                                           : entry->is_regular_file(ignored);
    if (isWanted) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

bool PathExists(const std::string& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

// Without std::filesystem, whose paths are allocated: the cloud folder is asked for at every look.
bool FolderExists(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  std::string text;
  if (ReadWholeFileInto(path, text, maxBytes)) return text;
  return std::nullopt;
}

bool ReadWholeFileInto(const std::string& path, std::string& text, std::size_t maxBytes) {
  text.clear();
  // Opening a pipe without O_NONBLOCK waits for a writer, and reading a pipe or a device may never
  // end, so only what proves to be a regular file once open is read.
  OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (!file.IsOpen()) {
    if (errno != ENOENT) LogFailure("read", path);
    return false;
  }
  struct stat status {};
  if (!file.Status(status) || !S_ISREG(status.st_mode)) return false;
  if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
    DebugLog("not reading ", path, ": ", status.st_size, " bytes is more than ", maxBytes);
    return false;
  }
  text.reserve(static_cast<std::size_t>(status.st_size));
  if (file.ReadAll(text, maxBytes)) return true;
  LogFailure("read", path);
  text.clear();
  return false;
}

bool WriteFileAtomically(const std::string& path, std::string_view text, Durability durability) {
  const bool flushes = durability == Durability::Flushed;
  // The process id keeps two running copies of the program out of each other's temporary file,
  // and the lock on it tells RemoveLeftoverWrites that its writer still runs. A leftover of a
  // process that had the same id is replaced, not reused, so its lock is never ours by mistake.
  const std::string temporary =
      path + "." + std::to_string(::getpid()) + std::string(kTemporarySuffix);
  ::unlink(temporary.c_str());
  OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  if (file.IsOpen()) file.Lock();
  if (!file.IsOpen() || !file.WriteAll(text) || (flushes && !file.Flush()) ||
      ::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    LogFailure("write", path, error);
    return false;
  }
  if (flushes) FlushFolderOf(path);
  return true;
}

bool RemoveFile(const std::string& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  LogFailure("remove", path);
  return false;
}

bool IsTextFileName(std::string_view fileName) { return fileName.ends_with(".txt"); }

int RemoveLeftoverWrites(const std::string& folder, std::chrono::seconds quietFor,
                         const IsWrittenHere& isWrittenHere) {
  int removed = 0;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    const std::string path = entry->path();
    const std::string name = entry->path().filename();
    const std::optional<std::string_view> file = FileOfTemporaryName(name);
    if (file && isWrittenHere(*file) && RemoveIfLeftOver(path, quietFor)) {
      DebugLog("removed the unfinished write ", path);
      ++removed;
    }
  }
  return removed;
}

bool CreateFolders(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) LogFailure("create", path, error.value());
  return !error;
}

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> names = ListEntries(folder, fs::file_type::regular);
  std::erase_if(names, [](const std::string& name) {
    return IsTemporaryName(name) || name.ends_with(kLockFileSuffix);
  });
  return names;
}

std::vector<std::string> ListFolders(const std::string& folder) {
  return ListEntries(folder, fs::file_type::directory);
}

}  // namespace lanternfold
