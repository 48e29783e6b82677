#pragma once

#include <string>

namespace lanternfold {

// A picture that a pack's puzzles light tile by tile, in reading order. Its art is two whole
// pictures with square tiles: Sprites/pictures/<id>/finished.svg and unfinished.svg.
struct PictureSeries {
  std::string id;
  int columns = 1;
  int rows = 1;
};

}  // namespace lanternfold
