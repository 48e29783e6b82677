#pragma once

#include <string_view>
#include <vector>

#include "model/solver_grid/pe_puzzle_grid.h"
#include "support/random.h"

namespace lanternfold::generator {

// Draws the thermometers, arrows or renban lines that the style needs, unless the author has drawn
// some of that family.
void SetupInitialGrid(PE_PuzzleGrid& grid, Random& random);

// Adds about `numLines` lines that share no cell with their family, each with those of its images
// under the grid's symmetry that fit. The Generic cells of the family's lines become Empty.
void AddLines(PE_PuzzleGrid& grid, int numLines, std::string_view lineType, Random& random);

enum class Walk {
  Smooth,   // Mostly goes on as it was heading.
  Aimless,  // Any king's step is as likely as another.
};

// A walk that never meets itself. One that boxes itself in may be shorter than `minLength`.
Line GenerateRandomLine(Walk walk, int minLength, int maxLength, Random& random);

// The images of a line. There are none under the full symmetry, whose eight would crowd the board.
std::vector<Line> GetSymmetricalLines(const Line& line, std::string_view symmetry);

}  // namespace lanternfold::generator
