#include "support/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "support/debug_log.h"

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

void LogFailure(std::string_view action, const std::string& path, int error = errno) {
  DebugLog("could not ", action, " ", path, ": ", std::generic_category().message(error));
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

bool FolderExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  // Opening a pipe without O_NONBLOCK waits for a writer, and reading a pipe or a device may never
  // end, so only what proves to be a regular file once open is read.
  OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (!file.IsOpen()) {
    if (errno != ENOENT) LogFailure("read", path);
    return std::nullopt;
  }
  struct stat status {};
  if (!file.Status(status) || !S_ISREG(status.st_mode)) return std::nullopt;
  if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
    DebugLog("not reading ", path, ": ", status.st_size, " bytes is more than ", maxBytes);
    return std::nullopt;
  }
  std::string text;
  text.reserve(static_cast<std::size_t>(status.st_size));
  if (file.ReadAll(text, maxBytes)) return text;
  LogFailure("read", path);
  return std::nullopt;
}

bool WriteFileAtomically(const std::string& path, std::string_view text, Durability durability) {
  const bool flushes = durability == Durability::Flushed;
  // The process id keeps two running copies of the program out of each other's temporary file.
  const std::string temporary =
      path + "." + std::to_string(::getpid()) + std::string(kTemporarySuffix);
  OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (!file.IsOpen() || !file.WriteAll(text) || (flushes && !file.Flush()) ||
      ::rename(temporary.c_str(), path.c_str()) != 0) {
    LogFailure("write", path);
    ::unlink(temporary.c_str());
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

bool CreateFolders(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) LogFailure("create", path, error.value());
  return !error;
}

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> names = ListEntries(folder, fs::file_type::regular);
  std::erase_if(names, [](const std::string& name) { return name.ends_with(kTemporarySuffix); });
  return names;
}

std::vector<std::string> ListFolders(const std::string& folder) {
  return ListEntries(folder, fs::file_type::directory);
}

}  // namespace lanternfold
