#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/generator/settings.h"
#include "model/puzzle/grid_position.h"
#include "support/random.h"

// A symmetry is known by its name, which a pass keeps in its grid's `symmetry`.
namespace lanternfold::generator {

inline constexpr char kNoSymmetry[] = "random";
inline constexpr char kFullSymmetry[] = "mirror_and_rotate";

// One of the symmetries that are on.
std::string GetSymmetry(const Settings& settings, Random& random);

// A turn or a reflection of the board.
using CellMap = GridPosition (*)(GridPosition cell);

// The maps that give a cell's images; none for an unknown name.
std::vector<CellMap> MapsOf(std::string_view symmetry);

}  // namespace lanternfold::generator
