/*
 * Decides which save failures and recoveries are told, where, and how often. The map of failing
 * work says what is unsaved and why, the set of told problems keeps a kind from being announced
 * twice, and OnSaved clears both once nothing is left that meets the problem. Texts for the player
 * pass through Post into a waiting list, which ShowWaitingNotice empties when a scene can show
 * them. A locked file goes to standard error first and reaches the player only through OnLongWait.
 */
#include "progress/save_notices.h"

#include <algorithm>
#include <iostream>

#include "services/game_manager.h"
#include "services/notifications/notification_manager.h"
#include "support/debug_log.h"

namespace lanternfold {
namespace {

// A write to standard error that failed, as on a pipe that its reader left full for a moment,
// would leave the stream silent for the rest of the run; each line tries afresh.
std::ostream& StandardError() {
  std::cerr.clear();
  return std::cerr;
}

std::string WhatOf(SavedWork work) {
  switch (work) {
    case SavedWork::Progress:
      return "Your progress";
    case SavedWork::Settings:
      return "Your settings";
    case SavedWork::Level:
      return "The puzzle you are playing";
  }
  return {};
}

std::string WhyOf(SaveProblem problem) {
  switch (problem) {
    case SaveProblem::DiskFull:
      return "the disk is full";
    case SaveProblem::ReadOnly:
      return "the disk is read-only";
    case SaveProblem::NotAllowed:
      return "the game may not write to its data folder";
    case SaveProblem::Unreadable:
      return "the file it goes into could not be read, so it was left as it is";
    case SaveProblem::Busy:
      return "another program keeps its file locked";
    case SaveProblem::Other:
      return "the disk reported an error";
  }
  return {};
}

}  // namespace

std::string SaveNotices::Title() { return "Not Saved"; }

std::string SaveNotices::Text(SavedWork work, SaveProblem problem) {
  if (problem == SaveProblem::Busy) {
    return WhatOf(work) + " could not be saved yet, because " + WhyOf(problem) +
           ". Everything saved before is safe, and the game saves it once the file is free.";
  }
  return WhatOf(work) + " could not be saved, because " + WhyOf(problem) +
         ". Everything saved before is safe, and the game will try again at the next save.";
}

void SaveNotices::OnSaved(SavedWork work) {
  const auto failed = failing_.find(work);
  if (failed == failing_.end()) return;
  // Copied out first, because erasing the entry invalidates the iterator.
  const SaveProblem problem = failed->second;
  failing_.erase(failed);
  StandardError() << "lanternfold: saved again: " << WhatOf(work) << "\n";
  // If progress and settings both met a full disk, saving the progress leaves the settings
  // failing, so the problem stays told. Only when the settings are saved too may a full disk be
  // announced again.
  const bool stillMet = std::any_of(failing_.begin(), failing_.end(),
                                    [&](const auto& entry) { return entry.second == problem; });
  if (stillMet) return;
  told_.erase(problem);
  if (problem == SaveProblem::Busy) isLongWaitTold_ = false;
}

void SaveNotices::OnFailed(SavedWork work, const SaveFailure& failure) {
  DebugLog("could not save ", failure.path, ": ", failure.detail);
  if (failure.problem == SaveProblem::Busy) {
    // Recorded on each attempt, so that OnSaved later knows that this work was waiting and can end
    // the Busy state.
    failing_[work] = failure.problem;
    if (told_.insert(failure.problem).second) {
      StandardError() << "lanternfold: " << failure.path
                      << " is locked by another program; it is saved once the lock is free\n";
    }
    return;
  }
  const auto previous = failing_.find(work);
  // Standard error hears of each work whose problem is new or has changed, even when the player
  // gets no second notice: settings that hit a full disk after the progress did add a line here,
  // but no new notice.
  if (previous == failing_.end() || previous->second != failure.problem) {
    StandardError() << "lanternfold: could not save " << failure.path << ": " << failure.detail
                    << "\n";
  }
  failing_[work] = failure.problem;
  if (!told_.insert(failure.problem).second) return;
  Post(Text(work, failure.problem));
}

void SaveNotices::OnLongWait(SavedWork work) {
  // OnSaved resets the flag once no work is left waiting for a lock.
  if (std::exchange(isLongWaitTold_, true)) return;
  Post(Text(work, SaveProblem::Busy));
}

void SaveNotices::OnKeptForNextStart(const std::string& path, const std::string& keptIn) {
  if (keptIn.empty()) {
    StandardError()
        << "lanternfold: could not save " << path
        << ": it was still locked by another program, and what waited for it could not be "
           "kept\n";
  } else {
    StandardError() << "lanternfold: " << path
                    << " is still locked by another program; what waits for "
                    << "it is kept in " << keptIn << " and saved there when the game next starts\n";
  }
}

void SaveNotices::Post(std::string text) {
  waitingTexts_.push_back(std::move(text));
  ShowWaitingNotice();
  // A notice that could be shown at once needs no wake; the callback may also be empty.
  if (wake_ && !waitingTexts_.empty()) wake_();
}

void SaveNotices::OnReadWithoutLock(const std::string& path) {
  DebugLog("reading ", path, " without its lock");
  // This shares the Busy mark with OnFailed, so a locked file that is first read and then fails to
  // save gives one line, not two.
  if (told_.insert(SaveProblem::Busy).second) {
    StandardError() << "lanternfold: " << path
                    << " is locked by another program; it is read as it stands, and saved once the "
                       "lock is free\n";
  }
}

void SaveNotices::ShowWaitingNotice() {
  if (waitingTexts_.empty() || GameManager::IsSceneChangePending() ||
      !NotificationManager::instance) {
    return;
  }
  // The list is emptied before the first text is queued, so each text is handed over once and the
  // loop runs over a list of its own.
  for (std::string& text : std::exchange(waitingTexts_, {}))
    NotificationManager::instance->QueueNotification(Title(), std::move(text));
}

}  // namespace lanternfold
