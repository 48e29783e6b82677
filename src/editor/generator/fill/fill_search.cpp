/*
 * Keeps a stack of boards, one level for each digit tried on the current path, with the starting
 * board at the bottom. Step takes an untried digit from the top level and hands a changed copy of
 * its board to Enter, which pushes a level only if the forced digits and the drawn rules hold. A
 * level with nothing left to try is popped, and an empty stack means that there is no solution.
 */
#include "editor/generator/fill/fill_search.h"

#include <algorithm>

#include "editor/generator/fill/pruning.h"
#include "editor/generator/shuffle_list.h"

namespace lanternfold::generator {
namespace {

using namespace solving;

constexpr long kFirstPatience = 500;  // In trials.

// The first of the cells with the fewest candidates.
template <class Cells>
CellIndex Narrowest(const Board& board, const Cells& cells) {
  return std::ranges::min(cells, {}, [&](CellIndex cell) { return board.Notes(cell).Count(); });
}

// One colour of the chessboard first: those cells never touch, and together they narrow all others.
CellIndex NextOnChessboard(const Board& board) {
  const CellSet open = board.OpenCells();
  for (CellIndex cell : open) {
    if ((RowOf(cell) + ColumnOf(cell)) % 2 == 1) return cell;
  }
  return open.First();
}

}  // namespace

FillSearch::FillSearch(const PE_PuzzleGrid& grid, Random& random)
    : rules_(grid),
      drawnRules_(grid),
      spreadsOut_(grid.style == "non_consecutive"),
      random_(random),
      patience_(kFirstPatience) {
  Enter(Board(rules_, grid));
  if (levels_.empty()) state_ = State::Impossible;
}

void FillSearch::Step() {
  if (++trials_ > patience_) return StartOver();
  Level& level = levels_.back();
  if (level.untried.empty()) {
    levels_.pop_back();
    if (levels_.empty()) state_ = State::Impossible;
    return;
  }
  Board trial = level.board;
  trial.Place(level.cell, level.untried.back());
  level.untried.pop_back();
  // Enter may reallocate `levels_`, so `level` must not be used after this call.
  Enter(trial);
}

CellArray<int> FillSearch::Digits() const {
  CellArray<int> digits;
  for (CellIndex cell : CellSet::All()) digits[cell] = levels_.back().board.Digit(cell);
  return digits;
}

void FillSearch::Enter(Board board) {
  if (!PlaceForcedDigits(board) || !drawnRules_.Allow(board)) return;
  Level& level = levels_.emplace_back(Level{board});
  if (board.IsSolved()) {
    state_ = State::Filled;
    return;
  }
  level.cell = ChooseCell(board);
  level.untried = board.Notes(level.cell).ToVector();
  ShuffleList(level.untried, random_);
}

void FillSearch::StartOver() {
  // Copied, because clear() destroys the level that it comes from.
  const Board start = levels_.front().board;
  levels_.clear();
  trials_ = 0;
  // The limits run 500, 750, 1125 and so on, so in the end one is large enough for the whole
  // search tree.
  patience_ += patience_ / 2;
  Enter(start);
}

CellIndex FillSearch::ChooseCell(const Board& board) const {
  const CellList onLines = Among(drawnRules_.LineCells(), board.OpenCells());
  // std::ranges::min needs at least one cell to choose from, hence the test.
  if (!onLines.IsEmpty()) return Narrowest(board, onLines);
  return spreadsOut_ ? NextOnChessboard(board) : Narrowest(board, board.OpenCells());
}

}  // namespace lanternfold::generator
