#include "progress/cloud/folder_cloud_store.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <iostream>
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

FolderCloudStore::FolderCloudStore(std::string folder)
    : folder_(std::move(folder)), lockPath_(folder_ + ".lock"), wasAvailable_(IsAvailable()) {}

void FolderCloudStore::WatchKeys(const std::vector<std::string>& keys) {
  watched_.clear();
  std::set<std::string, std::less<>> files;
  for (const std::string& key : keys) {
    if (!IsPlainName(key)) continue;
    watched_.push_back({key, PathOf(key)});
    files.insert(key + std::string(kExtension));
  }
  watchesEveryKey_ = false;
  // What a writer killed in mid-write left here, the sync service would carry to every device.
  // The folder is shared with whatever else the player keeps there, so only the leftovers of the
  // keys' own files go.
  if (IsAvailable()) {
    RemoveLeftoverWrites(folder_, kQuietBeforeRemoval,
                         [&](std::string_view file) { return files.contains(file); });
  }
}

bool FolderCloudStore::IsAvailable() const { return FolderExists(folder_); }

std::optional<std::string> FolderCloudStore::GetString(const std::string& key) {
  if (!IsPlainName(key)) return std::nullopt;
  std::optional<std::string> value = ReadValue(key);
  NoteRead(key, value);
  return value;
}

void FolderCloudStore::SetString(const std::string& key, const std::string& value) {
  MergeString(key, [&](const std::optional<std::string>&) { return value; });
}

// The lock keeps out the other copies on this machine. A sync service is not kept out, but it can
// only slip in during one small write; and a device whose times were written over still holds
// them, and merges them back at its next look.
CloudStore::Outcome FolderCloudStore::MergeString(const std::string& key, const Merge& merge) {
  if (!IsPlainName(key) || !IsAvailable()) return Outcome::Failed;
  // Waits no longer than a frame can spare; the caller tries again in a later frame.
  const FileLock lock(lockPath_);
  if (!lock.IsHeld() && lock.Error() == EWOULDBLOCK) {
    if (!std::exchange(toldBusy_, true)) {
      std::cerr << "lanternfold: " << lockPath_
                << " is locked by another program; the cloud is written once the lock is free\n";
    }
    return Outcome::Busy;
  }
  // A later spell of waiting is told again.
  if (lock.IsHeld()) toldBusy_ = false;
  // A lock file that cannot be made, as on a read-only disk, keeps no one out; the write that
  // follows then fails for the reason that matters.
  if (!lock.IsHeld()) DebugLog("writing ", key, " without the lock");
  const std::string path = PathOf(key);
  const std::optional<std::string> stored = ReadValue(key);
  if (!stored && PathExists(path)) {
    NoteRead(key, stored);
    DebugLog("not overwriting ", path, ", which could not be read");
    return Outcome::Failed;
  }
  const bool isDelivered = DeliveredChangeOf(key) != nullptr;
  // Writing over a change that has not been reported yet must not swallow its event.
  const bool changedElsewhere = !isDelivered && stored && IsNews(key, *stored);
  const std::optional<std::string> value = merge(stored);
  NoteRead(key, stored);
  if (!value || value == stored) return Outcome::Done;
  if (!WriteFileAtomically(path, *value)) return Outcome::Failed;
  if (changedElsewhere) {
    lastSeen_.erase(key);
  } else {
    lastSeen_[key] = *value;
  }
  return Outcome::Done;
}

// Looking at a dozen small files now and then works on every file system, which change
// notifications do not: many network and sync folders never send them.
void FolderCloudStore::DeliverEvents(double now, Listener& listener) {
  if (!synchronizeRequested_ && now < nextLook_) return;
  nextLook_ = now + kSecondsBetweenLooks;
  // A folder that appears, as when the player makes the target of the link, is taken up at once.
  const bool isAvailable = IsAvailable();
  if (isAvailable && !wasAvailable_) synchronizeRequested_ = true;
  wasAvailable_ = isAvailable;
  LookForChanges();
  const bool synchronizes = std::exchange(synchronizeRequested_, false);
  if (!synchronizes && changeCount_ == 0) return;

  // Ends the delivery also when the listener throws.
  struct Delivery {
    FolderCloudStore& store;
    explicit Delivery(FolderCloudStore& owner) : store(owner) { store.delivering_ = true; }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;
    ~Delivery() {
      store.delivering_ = false;
      // A key that the listener did not ask for is of no interest to it until it changes again.
      for (std::size_t i = 0; i < store.changeCount_; ++i) {
        Change& change = store.changes_[i];
        if (!change.wasRead) store.lastSeen_[change.key] = std::move(change.value);
      }
      store.changeCount_ = 0;
    }
  } delivery(*this);
  if (synchronizes) {
    listener.OnSynchronizeComplete(IsAvailable());
  } else {
    std::vector<std::string> keys;
    keys.reserve(changeCount_);
    for (std::size_t i = 0; i < changeCount_; ++i) keys.push_back(changes_[i].key);
    listener.OnSavedDataChange("ChangedElsewhere", keys);
  }
}

std::string FolderCloudStore::PathOf(const std::string& key) const {
  return folder_ + "/" + key + std::string(kExtension);
}

bool FolderCloudStore::ReadValue(const std::string& key, const std::string& path,
                                 std::string& text) {
  // The size is asked first so that a huge file is logged once, not at every look.
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0 &&
      static_cast<std::uintmax_t>(status.st_size) > kLargestValueBytes) {
    if (oversized_.insert(key).second) {
      DebugLog("skipping ", path, ": ", status.st_size, " bytes is more than any value of ours");
    }
    text.clear();
    return false;
  }
  if (const auto oversized = oversized_.find(key); oversized != oversized_.end())
    oversized_.erase(oversized);
  return ReadWholeFileInto(path, text, kLargestValueBytes);
}

std::optional<std::string> FolderCloudStore::ReadValue(const std::string& key) {
  std::string text;
  if (!ReadValue(key, PathOf(key), text)) return std::nullopt;
  return text;
}

bool FolderCloudStore::IsNews(const std::string& key, std::string_view value) const {
  const auto seen = lastSeen_.find(key);
  return seen == lastSeen_.end() || seen->second != value;
}

void FolderCloudStore::LookForChanges() {
  changeCount_ = 0;
  // Without the folder no key can be read, and one look at the folder costs less than one at
  // every key.
  if (!IsAvailable()) {
    oversized_.clear();
    return;
  }
  if (!watchesEveryKey_) {
    for (const Watched& watched : watched_) LookAt(watched.key, watched.path);
    return;
  }
  for (const std::string& name : ListFiles(folder_)) {
    if (!name.ends_with(kExtension)) continue;
    const std::string key = name.substr(0, name.size() - kExtension.size());
    if (IsPlainName(key)) LookAt(key, PathOf(key));
  }
}

void FolderCloudStore::LookAt(const std::string& key, const std::string& path) {
  if (!ReadValue(key, path, readBuffer_) || !IsNews(key, readBuffer_)) return;
  if (changeCount_ == changes_.size()) changes_.emplace_back();
  Change& change = changes_[changeCount_++];
  change.key = key;
  change.value = readBuffer_;
  change.wasRead = false;
}

FolderCloudStore::Change* FolderCloudStore::DeliveredChangeOf(const std::string& key) {
  if (!delivering_) return nullptr;
  for (std::size_t i = 0; i < changeCount_; ++i) {
    if (changes_[i].key == key) return &changes_[i];
  }
  return nullptr;
}

void FolderCloudStore::NoteRead(const std::string& key, const std::optional<std::string>& value) {
  Change* change = DeliveredChangeOf(key);
  if (!change) return;
  change->wasRead = true;
  if (value) lastSeen_[key] = *value;
}

}  // namespace lanternfold
