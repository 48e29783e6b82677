#pragma once

namespace lanternfold::generator {

// What the author chooses on the generator screen, and the limits of a pass.
struct Settings {
  // Each pass takes one of the symmetries that are on.
  bool rotate180 = true;
  bool rotateAll = false;
  bool mirrorVertical = false;
  bool mirrorHorizontal = false;
  bool mirrorAll = false;
  bool mirrorAndRotate = false;
  bool random = false;  // No symmetry; also taken when none is on.

  // A level without digits takes its solution from the workspace's stored grids.
  bool premadeGrids = false;
  // Keeps only the puzzles that the cells marked Given solve on their own.
  bool givenMatchesOnly = false;

  // How often a search shows its progress and gives the frame back; never when 0.
  int iterationsPerSecond = 30;
  // The positions that the solution counter visits before it gives up.
  int numSolutionsCap = 600;
  // The time that a pass may spend looking for a solution.
  int numSecondsPopulate = 12;
};

}  // namespace lanternfold::generator
