#pragma once

#include <functional>

namespace lanternfold {

// A screen that holds changes which leaving it would lose. The ways out of a scene look for one
// and ask the author before they leave.
class UnsavedWork {
 public:
  virtual bool HasUnsavedChanges() const = 0;
  // Calls `leave` once the changes are written. When nothing is written, the screen tells the
  // author why, and `leave` is not called.
  virtual void SaveChanges(std::function<void()> leave) = 0;

 protected:
  ~UnsavedWork() = default;
};

// Runs `leave` at once unless the scene holds unsaved changes. Otherwise it asks first: save and
// leave, leave without saving, or stay; Escape stays. While a question is up, another way out does
// nothing.
void LeaveAfterAsking(const std::function<void()>& leave);

}  // namespace lanternfold
