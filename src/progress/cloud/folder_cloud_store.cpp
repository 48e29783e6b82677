#include "progress/cloud/folder_cloud_store.h"

#include <utility>

#include "support/files.h"
#include "support/path_name.h"

namespace lanternfold {
namespace {

constexpr std::string_view kExtension = ".txt";

}  // namespace

bool FolderCloudStore::IsAvailable() const { return FolderExists(folder_); }

std::optional<std::string> FolderCloudStore::GetString(const std::string& key) {
  return IsPlainName(key) ? files_.Read(PathOf(key)) : std::nullopt;
}

void FolderCloudStore::SetString(const std::string& key, const std::string& value) {
  if (!IsPlainName(key) || !IsAvailable()) return;
  const bool changedElsewhere = IsNews(key, GetString(key));
  if (!files_.Write(PathOf(key), value)) return;
  // Writing over a change that has not been reported yet must not swallow its event.
  if (changedElsewhere) {
    lastSeen_.erase(key);
  } else {
    lastSeen_[key] = value;
  }
}

// Looking at a dozen small files now and then works on every file system, which change
// notifications do not: many network and sync folders never send them.
void FolderCloudStore::DeliverEvents(double now, Listener& listener) {
  if (!synchronizeRequested_ && now < nextLook_) return;
  nextLook_ = now + kSecondsBetweenLooks;
  const std::vector<std::string> changed = LookForChanges();
  if (std::exchange(synchronizeRequested_, false)) {
    listener.OnSynchronizeComplete(IsAvailable());
  } else if (!changed.empty()) {
    listener.OnSavedDataChange("ChangedElsewhere", changed);
  }
}

std::string FolderCloudStore::PathOf(const std::string& key) const {
  return folder_ + "/" + key + std::string(kExtension);
}

bool FolderCloudStore::IsNews(const std::string& key,
                              const std::optional<std::string>& value) const {
  return value && (!lastSeen_.contains(key) || lastSeen_.at(key) != *value);
}

std::vector<std::string> FolderCloudStore::LookForChanges() {
  std::vector<std::string> changed;
  for (const std::string& name : ListFiles(folder_)) {
    if (!name.ends_with(kExtension)) continue;
    const std::string key = name.substr(0, name.size() - kExtension.size());
    std::optional<std::string> value = GetString(key);
    if (!IsNews(key, value)) continue;
    lastSeen_[key] = std::move(*value);
    changed.push_back(key);
  }
  return changed;
}

}  // namespace lanternfold
