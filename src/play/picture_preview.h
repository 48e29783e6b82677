#pragma once

#include <functional>
#include <string>

namespace lanternfold {

// The panel that shows how much of a series' picture the player has earned.
class PicturePreview {
 public:
  // `onPreviewClose` may be empty.
  virtual void ShowPreview(const std::string& id, int solvedPuzzlesNum, const std::string& title,
                           const std::string& subtitle, std::function<void()> onPreviewClose) = 0;
  virtual bool IsAnyPreviewShown() const = 0;

 protected:
  ~PicturePreview() = default;
};

}  // namespace lanternfold
