#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

  explicit FolderCloudStore(std::string folder);

  // The keys that a look reads. Until this is called a look lists the folder and reads every key.
  // A sync folder may hold thousands of files that are none of the game's business, and a look
  // that names its keys costs nothing for them.
  void WatchKeys(const std::vector<std::string>& keys) override;

  bool IsAvailable() const override;
  void Synchronize() override { synchronizeRequested_ = true; }
  std::optional<std::string> GetString(const std::string& key) override;
  void SetString(const std::string& key, const std::string& value) override;
  Outcome MergeString(const std::string& key, const Merge& merge) override;
  void DeliverEvents(double now, Listener& listener) override;
  std::optional<double> NextDelivery() const override {
    return synchronizeRequested_ ? 0 : nextLook_;
  }

 private:
  struct Watched {
    std::string key;
    std::string path;
  };
  // A change that a look found, until the listener has read it.
  struct Change {
    std::string key;
    std::string value;
    bool wasRead = false;  // By the listener, while the change was delivered.
  };

  std::string PathOf(const std::string& key) const;
  // False for a missing, unreadable or oversized file. An oversized one is logged only once.
  bool ReadValue(const std::string& key, const std::string& path, std::string& text);
  std::optional<std::string> ReadValue(const std::string& key);
  bool IsNews(const std::string& key, std::string_view value) const;
  // Fills `changes_` with the keys whose values differ from those last seen or written.
  void LookForChanges();
  void LookAt(const std::string& key, const std::string& path);
  // A change being delivered is seen once the listener has read it, and not before: a read that
  // found the file gone for a moment leaves it to be reported again at the next look.
  Change* DeliveredChangeOf(const std::string& key);
  void NoteRead(const std::string& key, const std::optional<std::string>& value);

  std::string folder_;
  std::string lockPath_;
  std::vector<Watched> watched_;
  bool watchesEveryKey_ = true;
  std::map<std::string, std::string, std::less<>> lastSeen_;
  std::set<std::string, std::less<>> oversized_;
  std::vector<Change> changes_;
  std::size_t changeCount_ = 0;  // Of `changes_`, whose memory is kept from look to look.
  bool delivering_ = false;
  std::string readBuffer_;
  bool synchronizeRequested_ = false;
  double nextLook_ = 0;
  bool toldBusy_ = false;  // That another program holds the lock, until a write gets it again.
  bool wasAvailable_;      // At the last look.
};

}  // namespace lanternfold
