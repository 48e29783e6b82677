#pragma once

#include <map>
#include <string>

#include "progress/cloud/cloud_store.h"
#include "progress/player_files.h"

namespace lanternfold {

// A store that needs no account: a folder with one file for each key, which the player's own sync
// service carries between devices. It is available while the folder exists, and never creates it.
class FolderCloudStore : public CloudStore {
 public:
  static constexpr double kSecondsBetweenLooks = 2;

  explicit FolderCloudStore(std::string folder) : folder_(std::move(folder)) {}

  bool IsAvailable() const override;
  void Synchronize() override { synchronizeRequested_ = true; }
  std::optional<std::string> GetString(const std::string& key) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeliverEvents(double now, Listener& listener) override;

 private:
  std::string PathOf(const std::string& key) const;
  bool IsNews(const std::string& key, const std::optional<std::string>& value) const;
  // The keys whose values differ from those last seen or written, which are brought up to date.
  std::vector<std::string> LookForChanges();

  std::string folder_;
  PlayerFiles files_;
  std::map<std::string, std::string> lastSeen_;
  bool synchronizeRequested_ = false;
  double nextLook_ = 0;
};

}  // namespace lanternfold
