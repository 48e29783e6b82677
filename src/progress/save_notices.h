#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "progress/player_files.h"

namespace lanternfold {

// What the player would lose when a file is not saved.
enum class SavedWork { Progress, Settings, Level };

// Tells the player, and standard error, when their work could not be saved. A disk that stays full
// fails every autosave, so each kind of problem is told once, and again only after the work that
// met it has been saved since.
class SaveNotices {
 public:
  // Whatever posts a notice calls `wake`, so that the one who shows it does not rest meanwhile.
  explicit SaveNotices(std::function<void()> wake = {}) : wake_(std::move(wake)) {}

  void OnSaved(SavedWork work);
  // A lock that another program holds only delays the work, which the caller tries again in a
  // later frame; it is told once, on standard error.
  void OnFailed(SavedWork work, const SaveFailure& failure);
  void OnReadWithoutLock(const std::string& path);
  // Work that has waited a long while for a lock is told as "Not Saved" too, once, until the work
  // that waited has been saved.
  void OnLongWait(SavedWork work);
  // At quit: what still waits for the lock of `path` is kept in `keptIn` for the next start, or,
  // when `keptIn` is empty, could not be kept.
  void OnKeptForNextStart(const std::string& path, const std::string& keptIn);

  // A notice that falls in a scene change would go down with the scene it is shown in, so it
  // waits for the next one. Called every frame while one waits.
  void ShowWaitingNotice();
  bool HasWaitingNotice() const { return !waitingTexts_.empty(); }

  static std::string Title();
  static std::string Text(SavedWork work, SaveProblem problem);

 private:
  void Post(std::string text);

  std::function<void()> wake_;
  bool isLongWaitTold_ = false;
  std::map<SavedWork, SaveProblem> failing_;
  std::set<SaveProblem> told_;
  std::vector<std::string> waitingTexts_;
};

}  // namespace lanternfold
