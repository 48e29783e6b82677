#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/puzzle/cell_array.h"
#include "model/puzzle/edge_marks.h"
#include "model/puzzle/line_families.h"
#include "model/puzzle/regions.h"
#include "model/solver_grid/candidates.h"
#include "model/solver_grid/pe_analysis_data.h"
#include "support/copy_on_write.h"

namespace lanternfold {

class PuzzleGrid;

// The 9x9 working grid of the hint engine, the analyser, the generator and the editor. A cell is
// known when it has a digit and its `givens` flag is set; every other cell is open, even one that
// holds its solution digit for comparison.
//
// It is a plain value. Copies share their constraints until one of them edits its own, so a copy
// for each trial costs little more than the three arrays.
class PE_PuzzleGrid {
 public:
  // The editor's pattern: whether the generator may choose, must show or must remove the digit.
  enum class CellType : std::uint8_t { Generic, Given, Empty };

  std::string style = "classic";
  std::string symmetry;
  CellArray<int> cells;  // 0 for an empty cell.
  CellArray<CellType> cellTypes;
  CellArray<bool> givens{true};
  LineFamilies allLines;
  SharedList<Cage> cages;
  SharedList<GridPosition> evenCells;
  SharedList<GridPosition> oddCells;
  std::optional<PE_AnalysisData> analysisData;
  int sum = 0;
  EdgeMarks overrideEdgeTypes;
  SharedList<std::string> variants;
  // The conversion left out a line or a cage, so this is not the whole puzzle.
  bool lostConstraints = false;

  // Reads the editor dialect (docs/puzzle-format.md); throws FormatError.
  static PE_PuzzleGrid ParsePuzzleGrid(std::string_view text);
  // Holds the puzzle's whole solution, with its givens known. Cells, lines, cages and parity marks
  // that leave the 9x9 board are left out, so solvers can index by every position they meet.
  static PE_PuzzleGrid ConvertPuzzleGrid(const PuzzleGrid& grid);

  // A copy without `symmetry` and `analysisData`.
  PE_PuzzleGrid Clone() const;
  // Takes the digits and cell types only.
  void CopyFrom(const PE_PuzzleGrid& other);
  // The puzzle as a player first sees it: a clone without the digits whose flag is not set.
  PE_PuzzleGrid GetGridEmptiesRemoved() const;

  bool IsKnown(CellIndex cell) const { return cells[cell] != 0 && givens[cell]; }
  bool IsKnown(GridPosition pos) const { return cells[pos] != 0 && givens[pos]; }
  // Counts flags, whether or not their cells hold a digit.
  int GetNumGivens() const;

  const std::string& GetGameStyleCode() const { return style; }
  // A variant counts only when it equals the key, and `style` only through the style table. This
  // differs from the played puzzle's test on purpose: stored grades rely on it.
  bool HasStyleConstraint(std::string_view constraintStyle) const;
  bool HasNonConsecutiveRestriction() const;

  const std::vector<Line>& GetLines(std::string_view lineType) const {
    return allLines.Get(lineType);
  }
  std::vector<std::string> GetLineTypes() const { return allLines.Names(); }
  // Files the line under `lineType` trimmed and in lower case.
  void AddLine(Line line, std::string_view lineType);

  const Cage* GetCageAtPosition(GridPosition pos) const;
  int GetCageSum(const Cage& cage) const;

  void AddEdgeType(GridPosition pos1, GridPosition pos2, EdgeType type) {
    overrideEdgeTypes.Set(pos1, pos2, type);
  }
  void RemoveEdge(GridPosition pos1, GridPosition pos2) { overrideEdgeTypes.Remove(pos1, pos2); }

  // The cells that may not repeat `noteNum` (0 for any digit) at `pos`, each once and `pos` among
  // them, in this order: box, row and column, knight's moves, king's moves, queen's diagonals (each
  // group in reading order), then cages. Solvers rely on the order.
  std::vector<GridPosition> GetRestrictedPositions(GridPosition pos, int noteNum) const;

  // What parity marks and the known cells' restrictions leave to each open cell.
  Candidates GetDefaultNotes() const;
  static bool IsNotesValid(const Candidates& notes);
  static Candidates CopyNotes(const Candidates& toCopy) { return toCopy; }

  // No digit, known or not, repeats where it is restricted, breaks a parity mark or, in a
  // non-consecutive style, touches a consecutive one. Lines, sums and edge marks are not tested.
  bool IsValidGrid() const;
  bool IsCompleteGrid() const;
  // The valid ways to fill the open cells: 0, 1, or 2 for two or more.
  int GetNumSolutions() const;
  // No orthogonal neighbour differs by one. Meant for full grids: an empty cell counts as 0.
  bool IsNumAtPositionValid(GridPosition pos) const;

  // The played puzzle's edge rules, on this grid's digits.
  bool HasKropkiBlackConnection(GridPosition pos1, GridPosition pos2) const;
  bool HasKropkiWhiteConnection(GridPosition pos1, GridPosition pos2) const;
  bool HasXEdgeConnection(GridPosition pos1, GridPosition pos2) const;
  bool HasVEdgeConnection(GridPosition pos1, GridPosition pos2) const;
  // The neighbours joined to `pos` by such a dot: down, up, right, left.
  std::vector<GridPosition> GetKropkiBlackConnections(GridPosition pos) const;
  std::vector<GridPosition> GetKropkiWhiteConnections(GridPosition pos) const;
  // The tie-breaks for pairs that two marks would fit.
  bool IsKropkiOneTwoConnectionBlack(GridPosition pos1, GridPosition pos2) const;
  bool IsKropkiXVTwoThreeConnectionWhite(GridPosition pos1, GridPosition pos2) const;
};

}  // namespace lanternfold
