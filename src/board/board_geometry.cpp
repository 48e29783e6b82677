/*
 * Measures a step's angle with atan2: straight down, (0, -1), gives -90, hence 270.
 */
#include "board/board_geometry.h"

#include <cmath>
#include <numbers>

namespace lanternfold {

float AngleOf(Vec2 step) {
  const float degrees = std::atan2(step.y, step.x) * 180 / std::numbers::pi_v<float>;
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace lanternfold
