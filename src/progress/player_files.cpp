/*
 * Guards a player's files against being overwritten blindly. Read marks a path that exists but
 * gives no text, and Write and Update refuse a marked path until a later Read succeeds, the file
 * is gone or Remove has deleted it. Update does its read, merge and write under one lock, and each
 * failure ends in Fail, which records it for LastFailure.
 */
#include "progress/player_files.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "support/debug_log.h"
#include "support/file_lock.h"
#include "support/files.h"

namespace lanternfold {
namespace {

SaveProblem ProblemOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return SaveProblem::DiskFull;
    case EROFS:
      return SaveProblem::ReadOnly;
    case EACCES:
    case EPERM:
      return SaveProblem::NotAllowed;
    case EWOULDBLOCK:
      return SaveProblem::Busy;
    default:
      return SaveProblem::Other;
  }
}

}  // namespace

std::optional<std::string> PlayerFiles::Read(const std::string& path) {
  std::optional<std::string> text = ReadWholeFile(path);
  // Missing and unreadable both return nothing, so this mark is the only way for callers to tell
  // them apart.
  if (!text && PathExists(path)) {
    unreadable_.insert(path);
  } else {
    unreadable_.erase(path);
  }
  return text;
}

bool PlayerFiles::Write(const std::string& path, std::string_view text) {
  // This goes round Read on purpose: a file that failed earlier and is readable now stays marked,
  // since the caller's text was made without knowing its content.
  const std::optional<std::string> present = ReadWholeFile(path);
  // Spares the disk, and keeps sync services from carrying a file that has not changed.
  if (present == text) return true;
  if (!PathExists(path)) {
    unreadable_.erase(path);
  } else if (!present || WasUnreadable(path)) {
    DebugLog("not overwriting ", path, ", which could not be read");
    return Fail(SaveProblem::Unreadable, path);
  }
  return WriteFileAtomically(path, text) || FailWithError(path, errno);
}

bool PlayerFiles::Remove(const std::string& path) {
  if (!RemoveFile(path)) return FailWithError(path, errno);
  unreadable_.erase(path);
  return true;
}

std::chrono::milliseconds PlayerFiles::Patience() const {
  if (!deadline_) return patience_;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      *deadline_ - std::chrono::steady_clock::now());
  // With a patience of 500 ms and a deadline 120 ms away this gives 120; past the deadline it
  // gives 0. The patience must not be negative, as clamp needs its bounds in order.
  return std::clamp(left, std::chrono::milliseconds(0), patience_);
}

bool PlayerFiles::Update(const std::string& path, const Merge& merge) {
  const FileLock lock(LockPathFor(path), Patience());
  if (!lock.IsHeld()) {
    // Where no lock can be made, as on a read-only disk, no one makes the file either: a missing
    // file that is to stay missing needs no lock, and no failure is told for it.
    const bool isBusy = lock.Error() == EWOULDBLOCK;
    // Here the merge runs without the lock, but its answer is only looked at and never written.
    if (!isBusy && !PathExists(path) && merge(std::nullopt).kind != FileChange::Kind::Write) {
      return true;
    }
    return FailWithError(path, lock.Error());
  }
  const std::optional<std::string> present = Read(path);
  if (WasUnreadable(path)) return Fail(SaveProblem::Unreadable, path);
  const FileChange change = merge(present);
  switch (change.kind) {
    case FileChange::Kind::Keep:
      return true;
    case FileChange::Kind::Remove:
      // Removing a file that is already missing counts as done.
      return !present || Remove(path);
    case FileChange::Kind::Write:
      // A missing file differs even from empty text, so Write with an empty text still creates the
      // file.
      if (present == change.text) return true;
      return WriteFileAtomically(path, change.text) || FailWithError(path, errno);
  }
  return true;
}

bool PlayerFiles::Fail(SaveProblem problem, const std::string& path, int error) {
  // Later successes do not clear this record, so it means something only right after a call that
  // returned false.
  lastFailure_ = {problem, path,
                  problem == SaveProblem::Unreadable ? "it could not be read"
                                                     : std::generic_category().message(error)};
  return false;
}

bool PlayerFiles::FailWithError(const std::string& path, int error) {
  return Fail(ProblemOf(error), path, error);
}

}  // namespace lanternfold
