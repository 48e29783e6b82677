#pragma once

#include <string_view>

#include "engine/draw/sprite_renderer.h"

// The pictures that a puzzle can stamp on its cells to decorate mod-6 lines.
namespace lanternfold::StampHelper {

inline constexpr std::string_view kSparkles[] = {
    "sparkles_one",           "sparkles_two",         "sparkles_three",
    "sparkles_top_left",      "sparkles_top_right",   "sparkles_bottom_left",
    "sparkles_bottom_right",  "sparkles_center_top",  "sparkles_center_right",
    "sparkles_center_bottom", "sparkles_center_left",
};

inline constexpr std::string_view kGreyWorms[] = {
    "grey_worm_one",  "grey_worm_two", "grey_worm_three", "grey_worm_four",
    "grey_worm_five", "grey_worm_six", "grey_worm_seven",
};

// No picture for any other name, so a puzzle's text never becomes a path.
Sprite GetSprite(std::string_view stampName);

}  // namespace lanternfold::StampHelper
