#pragma once

// How the board keeps its digits, notes and sums legible on whatever they stand on. An ink keeps
// its hue and moves away from its ground, towards black on a light board and towards white on a
// dark one. The grounds that the board paints, and the lines laid under digits, are toned only as
// far as is needed for no ink to move further than these shares of the way.

#include <span>

#include "services/theme/theme.h"

namespace lanternfold {

// Text reads with ease at this contrast.
inline constexpr float kReadableContrast = 4.5f;

// On a painted cell. Further, an entered digit would pass for a given one.
inline constexpr float kFurthestInkShift = 0.4f;
// Where a line lies over the cell: the inks go further there, so that the cell keeps its colour.
inline constexpr float kFurthestInkShiftOverLines = 0.7f;

// Thinner strokes cross a digit as the grid lines do, without being a ground to it.
inline constexpr float kNarrowestGroundLine = 0.1f;

// `ink` moved as little as it must to reach kReadableContrast on each of the opaque grounds; as far
// as black or white when nothing less will do.
Color ReadableInk(Color ink, std::span<const Color> grounds, const Theme& theme);

// Whether the theme's inks for the board's texts can all read on this opaque ground without
// moving further than `shift`.
bool IsReadableGround(Color ground, const Theme& theme, float shift = kFurthestInkShift);

}  // namespace lanternfold
