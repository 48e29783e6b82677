#pragma once

#include <vector>

#include "model/play/cell_entries.h"
#include "model/puzzle/grid_position.h"
#include "model/puzzle/line.h"

namespace lanternfold {

class PuzzleGrid;

// The player's work on a clue beside the board, or on a cage in the cage calculator.
struct ClueWork {
  GridPosition position;  // The clue's, or the cage's top-left cell.
  bool isSandwich = false;
  bool isMarkedDone = false;  // Cages are never marked.
  // One flag for each of the calculator's sets, in its order; false when struck out.
  std::vector<bool> considered;

  bool operator==(const ClueWork&) const = default;
};

// The player's working beside the board: marks and strike-outs that help them think, but are no
// moves, so undo leaves them as they are. A save keeps them. Its lists keep their length for the
// life of the board, so that each clue view and calculator finds its own part by its place.
struct ClueWorking {
  std::vector<ClueWork> clues;  // The clues shown beside the board, in the puzzle's order.
  std::vector<ClueWork> cages;  // The cage calculator's, in the puzzle's order of cages.
};

// Everything that the player has done on a board that undo can take back, as one value. Its lists
// keep their length for the life of the board, so that each piece of the board can find its own
// part by its place.
struct PlayState {
  std::vector<CellEntries> cells;  // In the puzzle's order of cells.
  // The finished segments that the player drew, each under its own index, in the order drawn.
  std::vector<Line> drawnLines;
};

// Every cell holds its solution digit.
bool IsSolved(const PlayState& state, const PuzzleGrid& puzzle);

// A cell that starts under fog stays covered until it, or a cell around it that is not a given,
// holds its right digit. Off the board nothing is covered.
bool IsCoveredByFog(const PlayState& state, const PuzzleGrid& puzzle, GridPosition position);
// The cells under fog now, in the puzzle's order.
std::vector<GridPosition> FogPositions(const PlayState& state, const PuzzleGrid& puzzle);
// The givens' digits as the fog decides them, where `wasCovered` were the cells under fog when it
// was last settled. A given out of the fog holds its own digit; one that the fog covers again, as
// undo can, drops what the player put in it, so that it gives nothing away.
PlayState SettleFog(PlayState state, const PuzzleGrid& puzzle,
                    const std::vector<GridPosition>& wasCovered);

}  // namespace lanternfold
