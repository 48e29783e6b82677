#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "support/file_lock.h"

namespace lanternfold {

// Why a player's file could not be written.
enum class SaveProblem {
  DiskFull,
  ReadOnly,
  NotAllowed,  // By the permissions of the file or its folder.
  Unreadable,  // It exists but could not be read, so writing over it could lose work.
  Busy,        // Another program holds its lock; the work waits for a later frame.
  Other,
};

struct SaveFailure {
  SaveProblem problem = SaveProblem::Other;
  std::string path;
  std::string detail;  // The system's own words, for the log.
};

// What a merge decides to do with a file.
struct FileChange {
  enum class Kind { Keep, Write, Remove };

  Kind kind = Kind::Keep;
  std::string text;  // For Write.

  static FileChange Keep() { return {}; }
  static FileChange Write(std::string text) { return {Kind::Write, std::move(text)}; }
  static FileChange Remove() { return {Kind::Remove, {}}; }
};

// Reads and writes the files that hold a player's work. A file that exists but could not be read
// may hold work that is nowhere else, so it is left alone until it has been read.
class PlayerFiles {
 public:
  // Gets what the file holds now, nothing for a missing file, and decides what it should hold.
  using Merge = std::function<FileChange(const std::optional<std::string>& onDisk)>;

  // Nothing for a file that is missing or unreadable.
  std::optional<std::string> Read(const std::string& path);
  bool WasUnreadable(const std::string& path) const { return unreadable_.contains(path); }

  // True when the file holds `text` afterwards; otherwise it is as it was.
  bool Write(const std::string& path, std::string_view text);

  // Removes the file because the player is done with it, readable or not.
  bool Remove(const std::string& path);

  // Reads the file, asks `merge` what it should become and makes it so, all under the file's lock
  // (LockPathFor), so that another copy of the program doing the same never comes in between and
  // each keeps what the other wrote. `merge` is not called for a file that cannot be read, which
  // stays as it is. True when the file ends as `merge` asked.
  bool Update(const std::string& path, const Merge& merge);

  // How long Update waits for a lock that another program holds. A frame's worth while the game
  // runs; more when it quits, since nothing is tried again after that.
  void SetPatience(std::chrono::milliseconds patience) { patience_ = patience; }
  // No lock is waited for past `deadline`, however many files wait in turn: the quit has one.
  void SetDeadline(std::optional<std::chrono::steady_clock::time_point> deadline) {
    deadline_ = deadline;
  }

  // The reason for the last call that returned false.
  const SaveFailure& LastFailure() const { return lastFailure_; }

 private:
  std::chrono::milliseconds Patience() const;
  bool Fail(SaveProblem problem, const std::string& path, int error = 0);
  bool FailWithError(const std::string& path, int error);

  std::set<std::string> unreadable_;
  std::chrono::milliseconds patience_ = kFramePatience;
  std::optional<std::chrono::steady_clock::time_point> deadline_;
  SaveFailure lastFailure_;
};

}  // namespace lanternfold
