#pragma once

#include <string_view>

#include "model/puzzle/cell_array.h"
#include "support/random.h"

namespace lanternfold::kit {

// A full grid that obeys the chess and non-consecutive rules of `style`. It shares no code with the
// solvers, so a fault of theirs cannot hide in it.
CellArray<int> RandomSolution(std::string_view style, Random& random);

}  // namespace lanternfold::kit
