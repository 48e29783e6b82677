#pragma once

#include "engine/scene/component.h"

namespace lanternfold {

// For debugging: the key T grades the puzzle being played, and logs every step and the result.
class GradingKey : public Component {
 public:
  void Update() override;
};

}  // namespace lanternfold
