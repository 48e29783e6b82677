#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exact/problem.h"
#include "model/puzzle/puzzle_grid.h"

namespace lanternfold::exact {

// Something drawn on the board: what a sentence calls it and the cells it covers.
struct Clue {
  std::string name;
  Cells cells;
  int subtlety = 0;  // See Constraint.
};

// Gathers what the rules demand of one puzzle. It starts with the rows, columns and regions.
class ProblemBuilder {
 public:
  explicit ProblemBuilder(const PuzzleGrid& grid);

  const PuzzleGrid& Grid() const { return grid_; }
  int Size() const { return problem_.size; }
  const std::vector<Unit>& Units() const { return problem_.units; }

  bool Contains(GridPosition position) const;
  // These throw std::invalid_argument for a position off the board.
  int CellAt(GridPosition position) const;
  Cells CellsAt(const std::vector<GridPosition>& positions) const;
  // The cells from `start`, which is left out, to the edge of the board.
  Cells Ray(GridPosition start, GridPosition step) const;
  // The index in Units() of the first region that holds the cell.
  int RegionOf(int cell) const;
  int SolutionAt(int cell) const { return problem_.solution[cell]; }
  int SolutionSum(const Cells& cells) const;

  // A clue named after its first cell ("the cage at r1c2") or its ends ("the arrow from ...").
  Clue Mark(std::string_view noun, const Cells& cells) const;
  Clue Span(std::string_view noun, const Cells& cells) const;

  // The cells hold different digits; when there are enough of them, every digit once.
  void AddRegion(std::string name, const Cells& cells);
  // The clue's cells, or some `part` of them, meet the condition.
  void Add(const Clue& clue, Condition condition) { Add(clue, clue.cells, condition); }
  void Add(const Clue& clue, const Cells& part, Condition condition);
  // The clue's cells meet the condition and hold different digits.
  void AddWithoutRepeats(const Clue& clue, Condition condition);

  Problem Build() &&;

 private:
  struct Demand {
    Condition condition;
    bool forbidsRepeats = false;
  };

  void AddUnit(Unit unit);
  void AddPeers(const Cells& cells);
  std::uint32_t LargestGroupOfPeers(const Cells& cells) const;

  const PuzzleGrid& grid_;
  Problem problem_;
  std::vector<Demand> demands_;  // One for each constraint.
};

}  // namespace lanternfold::exact
