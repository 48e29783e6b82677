#pragma once

#include <vector>

#include "editor/generator/fill/drawn_rules.h"
#include "model/solver_grid/pe_puzzle_grid.h"
#include "solving/board.h"
#include "support/random.h"

namespace lanternfold::generator {

// A depth-first search for a solution, with digits tried in random order, one trial at a time.
//
// An unlucky early digit can hide a dead end that takes millions of trials to leave, where a fresh
// start would succeed in a few hundred. So the search starts over now and then, each time with more
// patience; it still ends when there is no solution.
class FillSearch {
 public:
  enum class State { Searching, Filled, Impossible };

  // `random` must outlive the search.
  FillSearch(const PE_PuzzleGrid& grid, Random& random);
  FillSearch(const FillSearch&) = delete;

  State GetState() const { return state_; }
  // Tries one more digit. Only while searching.
  void Step();
  // The digits placed so far, with 0 in the open cells. Not once the fill is impossible.
  CellArray<int> Digits() const;

 private:
  struct Level {
    solving::Board board;
    CellIndex cell = 0;
    std::vector<int> untried;
  };

  void Enter(solving::Board board);
  void StartOver();
  CellIndex ChooseCell(const solving::Board& board) const;

  const solving::RuleTables rules_;
  const DrawnRules drawnRules_;
  const bool spreadsOut_;
  Random& random_;
  std::vector<Level> levels_;
  State state_ = State::Searching;
  long patience_;
  long trials_ = 0;
};

}  // namespace lanternfold::generator
