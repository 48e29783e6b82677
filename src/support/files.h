#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole files, by UTF-8 path. Nothing here throws: a failure is logged and told by the result.
namespace lanternfold {

// True for anything at the path, readable or not. With ReadWholeFile it tells a missing file from
// one that could not be read.
bool PathExists(const std::string& path);

// Links to folders count.
bool FolderExists(const std::string& path);

// No limit on the size of a file that is read.
inline constexpr std::size_t kAnySize = static_cast<std::size_t>(-1);

// Nothing when the path is missing, unreadable, not a regular file or larger than `maxBytes`. The
// file that was opened is the one checked, so a pipe put in its place meanwhile is never waited on.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes = kAnySize);
// The same into `text`, whose memory is reused, for what is read over and over. False for nothing.
bool ReadWholeFileInto(const std::string& path, std::string& text, std::size_t maxBytes = kAnySize);

enum class Durability {
  Flushed,  // On the disk when the call returns.
  Cached,   // Much faster, but a power cut may leave the file empty. For new files of little worth.
};

// Writes a temporary file beside `path`, flushes it and renames it, so whatever happens the path
// holds either its old contents or all of `text`. The folder must exist. On failure errno says why.
bool WriteFileAtomically(const std::string& path, std::string_view text,
                         Durability durability = Durability::Flushed);

// True when the file is gone afterwards. On failure errno says why.
bool RemoveFile(const std::string& path);

// Whether WriteFileAtomically may have written the file of this name: by default, a text file.
using IsWrittenHere = std::function<bool(std::string_view fileName)>;
bool IsTextFileName(std::string_view fileName);

// A write that was cut short, by a kill or a power cut, leaves its temporary file behind,
// `<file>.<process id>.partial`. This removes those of a folder whose writer is gone: the file is
// one that `isWrittenHere` names, no process on this machine holds the temporary file, and it has
// not changed for `quietFor`. Any other file, such as another program's own "*.partial", stays. A
// folder that a sync service shares with other machines needs a long `quietFor`, since a writer
// there holds no lock that this machine can see. Gives the number removed.
int RemoveLeftoverWrites(const std::string& folder, std::chrono::seconds quietFor,
                         const IsWrittenHere& isWrittenHere = IsTextFileName);

// Creates the folder and its parents; true when it exists afterwards.
bool CreateFolders(const std::string& path);

// The sorted names (not paths) of a folder's files or subfolders; none for a missing folder. The
// temporary files of unfinished writes, and lock files (see FileLock), are left out.
std::vector<std::string> ListFiles(const std::string& folder);
std::vector<std::string> ListFolders(const std::string& folder);

}  // namespace lanternfold
