#pragma once

#include <optional>
#include <string_view>

#include "engine/math/color.h"

namespace lanternfold {

inline constexpr Color kGermanWhisperColor = Color::Bytes(86, 206, 30, 0.5f);
inline constexpr Color kRenbanColor = Color::Bytes(140, 76, 220, 0.5f);
inline constexpr Color kEntropicColor = Color::Bytes(220, 102, 32, 0.5f);

// A row of a table of colours.
struct NamedColor {
  std::string_view name;
  Color color;
};

// The theme's colour for lines that have none of their own; grey without a theme.
Color OverlayColor(float alpha = 0.25f);

// The colour of a modifier "overrideColor=red=green=blue[=alpha]", in numbers from 0 to 255.
std::optional<Color> OverrideColor(std::string_view lineType);

// The name by which a line's colour is looked up: the one in a modifier "overrideColor<name>",
// or else the line's family.
std::string_view ColorNameOf(std::string_view lineType);

}  // namespace lanternfold
