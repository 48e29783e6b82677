/*
 * Turns a stamp's name into its board picture, provided that one of two fixed lists has the name.
 */
#include "board/marks/stamp_helper.h"

#include "board/board_art.h"
#include "support/lists.h"

namespace lanternfold::StampHelper {

Sprite GetSprite(std::string_view stampName) {
  const bool isKnown = ListContains(kSparkles, stampName) || ListContains(kGreyWorms, stampName);
  return isKnown ? BoardSprite(stampName) : Sprite{};
}

}  // namespace lanternfold::StampHelper
