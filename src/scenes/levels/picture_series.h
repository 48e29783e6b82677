#pragma once

#include <vector>

#include "menus/picture/picture_series.h"

namespace lanternfold {

// The series that the packaged puzzles name on their "wormPreview" lines.
inline std::vector<PictureSeries> ShippedPictureSeries() {
  return {{.id = "lantern_night", .columns = 3, .rows = 3}};
}

}  // namespace lanternfold
