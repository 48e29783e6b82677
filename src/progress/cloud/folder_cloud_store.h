#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "progress/cloud/cloud_store.h"

namespace lanternfold {

// A store that needs no account: a folder with one file for each key, which the player's own sync
// service carries between devices. It is available while the folder exists, and never creates it.
//
// Other copies of the game on this machine write the same files, so every write reads the key
// again and merges under a lock. The lock file lies beside the folder, not in it: a sync service
// would carry it to machines where it means nothing.
class FolderCloudStore : public CloudStore {
 public:
  static constexpr double kSecondsBetweenLooks = 2;
  // Real values take a few kilobytes. A larger file is no value of ours, and reading it would
  // hold up the game.
  static constexpr std::size_t kLargestValueBytes = 1 << 20;

  using KeyFilter = std::function<bool(std::string_view key)>;

  // Looks only at the keys that `isWatched` accepts, or at every key without it: a sync folder
  // may hold thousands of files that are none of the game's business.
  explicit FolderCloudStore(std::string folder, KeyFilter isWatched = {});

  bool IsAvailable() const override;
  void Synchronize() override { synchronizeRequested_ = true; }
  std::optional<std::string> GetString(const std::string& key) override;
  void SetString(const std::string& key, const std::string& value) override;
  void MergeString(const std::string& key, const Merge& merge) override;
  void DeliverEvents(double now, Listener& listener) override;

 private:
  std::string PathOf(const std::string& key) const;
  // Nothing for a missing, unreadable or oversized file. An oversized one is logged only once.
  std::optional<std::string> ReadValue(const std::string& key);
  bool IsNews(const std::string& key, const std::optional<std::string>& value) const;
  // The keys whose values differ from those last seen or written, which are brought up to date.
  std::vector<std::string> LookForChanges();

  std::string folder_;
  std::string lockPath_;
  KeyFilter isWatched_;
  std::map<std::string, std::string> lastSeen_;
  std::set<std::string> oversized_;
  bool synchronizeRequested_ = false;
  double nextLook_ = 0;
};

}  // namespace lanternfold
