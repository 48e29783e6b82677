#pragma once

namespace lanternfold {

// Implemented by components that show progress; broadcast after the cloud may have changed it.
class IOnCloudSync {
 public:
  virtual void OnCloudSync() = 0;

 protected:
  ~IOnCloudSync() = default;
};

}  // namespace lanternfold
