#include "progress/cloud/folder_cloud_store.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

#include "support/debug_log.h"
#include "support/file_lock.h"
#include "support/files.h"
#include "support/path_name.h"

namespace lanternfold {
namespace {

constexpr std::string_view kExtension = ".txt";

// A writer on another device holds no lock that this one can see, but none takes this long.
constexpr std::chrono::hours kQuietBeforeRemoval{1};

}  // namespace

FolderCloudStore::FolderCloudStore(std::string folder, KeyFilter isWatched)
    : folder_(std::move(folder)), lockPath_(folder_ + ".lock"), isWatched_(std::move(isWatched)) {
  // What a writer killed in mid-write left here, the sync service would carry to every device.
  if (IsAvailable()) RemoveLeftoverWrites(folder_, kQuietBeforeRemoval);
}

bool FolderCloudStore::IsAvailable() const { return FolderExists(folder_); }

std::optional<std::string> FolderCloudStore::GetString(const std::string& key) {
  return IsPlainName(key) ? ReadValue(key) : std::nullopt;
}

void FolderCloudStore::SetString(const std::string& key, const std::string& value) {
  MergeString(key, [&](const std::optional<std::string>&) { return value; });
}

// The lock keeps out the other copies on this machine. A sync service is not kept out, but it can
// only slip in during one small write; and a device whose times were written over still holds
// them, and merges them back at its next look.
void FolderCloudStore::MergeString(const std::string& key, const Merge& merge) {
  if (!IsPlainName(key) || !IsAvailable()) return;
  const FileLock lock(lockPath_);
  // A copy that kept the lock this long is stuck; merging still spares what it wrote before.
  if (!lock.IsHeld()) DebugLog("writing ", key, " without the lock");
  const std::string path = PathOf(key);
  const std::optional<std::string> stored = ReadValue(key);
  if (!stored && PathExists(path)) {
    DebugLog("not overwriting ", path, ", which could not be read");
    return;
  }
  const std::optional<std::string> value = merge(stored);
  if (!value || value == stored) return;
  // Writing over a change that has not been reported yet must not swallow its event.
  const bool changedElsewhere = IsNews(key, stored);
  if (!WriteFileAtomically(path, *value)) return;
  if (changedElsewhere) {
    lastSeen_.erase(key);
  } else {
    lastSeen_[key] = *value;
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

std::optional<std::string> FolderCloudStore::ReadValue(const std::string& key) {
  const std::string path = PathOf(key);
  std::error_code error;
  // The size is asked first so that a huge file is logged once, not at every look.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > kLargestValueBytes) {
    if (oversized_.insert(key).second) {
      DebugLog("skipping ", path, ": ", size, " bytes is more than any value of ours");
    }
    return std::nullopt;
  }
  oversized_.erase(key);
  return ReadWholeFile(path, kLargestValueBytes);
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
    if (!IsPlainName(key) || (isWatched_ && !isWatched_(key))) continue;
    std::optional<std::string> value = ReadValue(key);
    if (!IsNews(key, value)) continue;
    lastSeen_[key] = std::move(*value);
    changed.push_back(key);
  }
  return changed;
}

}  // namespace lanternfold
