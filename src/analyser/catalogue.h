#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analyser/technique_data.h"

namespace lanternfold::analyser {

// The techniques for a puzzle of this style, easiest first, without those whose code is rejected.
Catalogue GetTechniques(std::string_view style, const std::vector<std::string>& rejectedCodes = {});

}  // namespace lanternfold::analyser
