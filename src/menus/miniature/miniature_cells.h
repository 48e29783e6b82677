#pragma once

#include "board/builder/board_steps.h"
#include "engine/math/color.h"

// The parts of a miniature that the played board builds from live cells and clues.
namespace lanternfold {

// A coloured square for every cell, with its given digit.
void BuildMiniatureCells(const BoardSite& site);

// The clues around the board, and the arrows of little killers.
void BuildMiniatureClues(const BoardSite& site, Color ink);

}  // namespace lanternfold
