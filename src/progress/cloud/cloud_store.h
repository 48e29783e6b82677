#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lanternfold {

// A key-value store that a player's devices share.
class CloudStore {
 public:
  class Listener {
   public:
    virtual void OnSynchronizeComplete(bool success) = 0;
    // Only for changes made elsewhere, never for this device's own writes.
    virtual void OnSavedDataChange(const std::string& reason,
                                   const std::vector<std::string>& keys) = 0;
    virtual void OnUserChange(const std::string& user) = 0;

   protected:
    ~Listener() = default;
  };

  // Given the value stored now (nothing for a key without one), gives the value to store, or
  // nothing to leave the key as it is.
  using Merge = std::function<std::optional<std::string>(const std::optional<std::string>& stored)>;

  // How a merge ended. A busy store is written by someone else at this moment: try again later.
  enum class Outcome { Done, Failed, Busy };

  virtual ~CloudStore() = default;

  virtual bool IsAvailable() const = 0;
  // Asks for the latest values; the outcome comes as an event.
  virtual void Synchronize() = 0;
  virtual std::optional<std::string> GetString(const std::string& key) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;

  // Writes what `merge` makes of the latest value. A store that others write at the same time
  // makes sure that nothing written between the read and the write is lost. Done when the key
  // ends as `merge` asked; `merge` is not called when the store cannot be read or is busy.
  virtual Outcome MergeString(const std::string& key, const Merge& merge) {
    if (const std::optional<std::string> value = merge(GetString(key))) SetString(key, *value);
    return Outcome::Done;
  }

  // The keys whose changes elsewhere the listener hears of. A store may report others too.
  virtual void WatchKeys(const std::vector<std::string>& /*keys*/) {}

  // Called every frame with the time in seconds. Events are raised only from here, so they always
  // arrive on the main thread.
  virtual void DeliverEvents(double now, Listener& listener) = 0;
  // A store that knows when it next has anything to deliver tells that time, and is then called
  // only from it on, or once it is asked to synchronize.
  virtual std::optional<double> NextDelivery() const { return std::nullopt; }
};

}  // namespace lanternfold
