#pragma once

#include <string_view>

namespace lanternfold {

// Whether `puzzleStyle` carries the constraint, whatever the letter case and surrounding blanks of
// either. Style keys are compounds ("nc_killer_xv"), so most rows look for a word inside them.
bool StyleCarries(std::string_view constraint, std::string_view puzzleStyle);

// Whether a variant is the constraint itself. "thermo" and "thermometer" are one word.
bool VariantNames(std::string_view constraint, std::string_view variant);

}  // namespace lanternfold
