#pragma once

#include <vector>

#include "editor/generator/task.h"
#include "editor/generator/workbench.h"
#include "model/solver_grid/pe_puzzle_grid.h"

// Chooses the givens of a grid that holds its whole solution, with one solver run in each frame.
// The digits never change. The author's pattern leads: cells of the type Given always stay, and
// cells of the type Empty go first.
namespace lanternfold::generator {

// Hides givens for as long as the hint engine solves the puzzle, trying each once, and grades the
// result. When the cells marked Given suffice, they are the puzzle; when they do not and the
// settings ask for nothing else, the grid is left with a record that is not `completed`.
Task RemoveGivensFromBoardHints(Workbench& bench, PE_PuzzleGrid& grid);

// The same with the analyser as the judge, whose last verdict is the grade.
Task RemoveGivensFromBoard(Workbench& bench, PE_PuzzleGrid& grid);

// The opposite way: reveals cells, but none of the type Empty, until the analyser solves.
Task AddGivensToBoard(Workbench& bench, PE_PuzzleGrid& grid);

enum class Change { Hide, Reveal };

// The next cells to change: the first of those whose type asks for the change, alone, or else any
// one with its images under the grid's symmetry. `potentialPositions` must not be empty; the group
// is taken from it, and it may be left in another order.
std::vector<GridPosition> GetPositionsToRemove(const PE_PuzzleGrid& grid,
                                               std::vector<GridPosition>& potentialPositions,
                                               Change change, Random& random);

// Gives the grid the hint engine's record. Both grades are -1 when the engine gets stuck.
void GradeWithHints(PE_PuzzleGrid& grid);

// Sets `givenMatch` and `emptyMatch` in the grid's analysis record, which must exist.
void UpdatePatternMatchData(PE_PuzzleGrid& grid);

}  // namespace lanternfold::generator
