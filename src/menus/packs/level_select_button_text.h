#pragma once

#include <string>

#include "engine/scene/component.h"

namespace lanternfold {

// A pack's solved levels and all its levels, as "3/12"; "-1/-1" when no pack has the id.
std::string PackProgressText(const std::string& levelSelectID);

// Appends a pack's progress, in parentheses, to the text on its object.
class LevelSelectButtonText : public Component {
 public:
  explicit LevelSelectButtonText(std::string levelSelectID)
      : levelSelectID_(std::move(levelSelectID)) {}

  void Start() override;

 private:
  const std::string levelSelectID_;
};

}  // namespace lanternfold
