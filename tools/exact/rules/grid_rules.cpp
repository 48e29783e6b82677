// Rules that hold all over the grid.

#include <initializer_list>

#include "exact/rules/rule.h"

namespace lanternfold::exact {
namespace {

// Adds the demands that apply across the board, whether or not anything is drawn. Chess moves and
// the two main diagonals mostly become regions without repeats, while the other rules test pairs,
// 2x2 squares or whole diagonals. Helpers list the places, and each rule supplies a test on digits
// or a walk that carries its state from cell to cell. GridRules hands out the table that ties the
// functions to their keys.
void KeepApart(ProblemBuilder& board, std::initializer_list<GridPosition> steps) {
  for (GridPosition step : steps) {
    ForEachPair(board, step, [&](GridPosition a, GridPosition b) {
      board.AddRegion("", board.CellsAt({a, b}));
    });
  }
}

// Four of the eight moves are enough: every cell serves as a start, so the opposite moves would
// only add the same pairs again.
void Knight(ProblemBuilder& board) { KeepApart(board, {{1, 2}, {1, -2}, {2, 1}, {2, -1}}); }
// Sideways and upright neighbours are left out, since they already share a row or column.
void King(ProblemBuilder& board) { KeepApart(board, {{1, 1}, {1, -1}}); }

void Queen(ProblemBuilder& board) {
  // The state counts the 9s so far, and the walk fails at the second.
  const auto atMostOneNine = +[](Walk walk) {
    const int nines = walk.state + (walk.digit == 9);
    return If(nines <= 1, nines);
  };
  // The range is wide enough for diagonals that enter by a side: on a board of size 9, the cell in
  // row 9, column 1 is reached from column -8.
  for (int column = -board.Size(); column <= 2 * board.Size(); ++column) {
    for (int slant : {1, -1}) {
      // Walks down from above the board; diagonals that enter from a side are picked up there.
      GridPosition start(0, column);
      // Stops one step before the first cell on the board, because the ray begins after its start.
      // From column -3 with slant 1 it stops at row 3, column 0, so the ray begins at row 4,
      // column 1. A diagonal that misses the board ends at the last row and yields no cells.
      while (start.row < board.Size() && !board.Contains(start.Translate(1, slant))) {
        start = start.Translate(1, slant);
      }
      const Cells diagonal = board.Ray(start, {1, slant});
      if (diagonal.size() > 1) board.Add(board.Span("diagonal", diagonal), atMostOneNine);
    }
  }
}

void NonConsecutive(ProblemBuilder& board) {
  ForEachEdge(board, [&](GridPosition a, GridPosition b) {
    Clue edge = board.Span("non-consecutive rule", board.CellsAt({a, b}));
    edge.subtlety = kUnseenRuleSubtlety;
    board.Add(
        edge, +[](Tuple pair, Numbers) { return std::abs(pair[0] - pair[1]) != 1; });
  });
}

void Diagonals(ProblemBuilder& board) {
  // Both rays start just outside a corner, so that the corner cell is included.
  board.AddRegion("the falling diagonal", board.Ray({0, 0}, {1, 1}));
  board.AddRegion("the rising diagonal", board.Ray({board.Size() + 1, 0}, {-1, 1}));
}

void AntiDiagonals(ProblemBuilder& board) {
  // The state is the mask of digits seen. Repeats leave it unchanged, and a fourth different digit
  // fails.
  const auto threeDigitsOnly = +[](Walk walk) {
    const Mask seen = walk.state | Bit(walk.digit);
    return If(Count(seen) <= 3, seen);
  };
  board.Add({"the falling diagonal", board.Ray({0, 0}, {1, 1})}, threeDigitsOnly);
  board.Add({"the rising diagonal", board.Ray({board.Size() + 1, 0}, {-1, 1})}, threeDigitsOnly);
}

void DisjointSets(ProblemBuilder& board) {
  // The boxes are read as Size() consecutive units from the one that holds cell 0, and each must
  // list its cells in the same order for the places to correspond.
  const int firstBox = board.RegionOf(0);
  for (int place = 0; place < board.Size(); ++place) {
    Cells cells;
    for (int box = 0; box < board.Size(); ++box) {
      cells.push_back(board.Units().at(firstBox + box).cells[place]);
    }
    board.AddRegion(board.Mark("disjoint set that starts", cells).name, cells);
  }
}

// In column n (1, 5 or 9), the digit x says that the row's n stands in column x.
void OneFiveNine(ProblemBuilder& board) {
  // `columns` holds the pointer's column, then the other cell's. A 7 in column 5 demands a 5 in
  // column 7 and, as the test works both ways, forbids a 5 in the other columns.
  const auto agree = +[](Tuple pair, Numbers columns) {
    return (pair[0] == columns[1]) == (pair[1] == columns[0]);
  };
  for (const auto& [pointer, cell] : board.Grid().cells) {
    // Picks columns 1, 5 and 9.
    if (pointer.column % 4 != 1) continue;
    const Clue clue = board.Mark("pointing cell", {board.CellAt(pointer)});
    for (int column = 1; column <= board.Size(); ++column) {
      if (column == pointer.column) continue;
      board.Add(clue, board.CellsAt({pointer, {pointer.row, column}}),
                {agree, {pointer.column, column}});
    }
  }
}

// Calls `visit` with the top-left position and the cells, in reading order, of each 2x2 square.
template <class Visit>
void ForEachSquare(const ProblemBuilder& board, Visit visit) {
  // A square exists exactly where the cell diagonally below its top left is on the board, so each
  // is visited once.
  ForEachPair(board, {1, 1}, [&](GridPosition topLeft, GridPosition) {
    visit(topLeft, board.CellsAt(CornerData{topLeft}.GetPositions()));
  });
}

void Quadro(ProblemBuilder& board) {
  // The sum counts odd digits: 0 means all even and 4 all odd, and both leave 0 modulo 4.
  const auto mixesParity =
      +[](Tuple d, Numbers) { return (d[0] % 2 + d[1] % 2 + d[2] % 2 + d[3] % 2) % 4 != 0; };
  ForEachSquare(board, [&](GridPosition, const Cells& cells) {
    Clue square = board.Mark("2x2 square", cells);
    square.subtlety = kUnseenRuleSubtlety;
    board.Add(square, mixesParity);
  });
}

void Battenburg(ProblemBuilder& board) {
  const auto matchesMark = +[](Tuple d, Numbers isMarked) {
    // Cells 0 and 3 are one diagonal, 1 and 2 the other. With 2 3 above 5 8 the diagonals are even
    // and odd, so the square is checkered.
    const bool isChecked = d[0] % 2 == d[3] % 2 && d[1] % 2 == d[2] % 2 && d[0] % 2 != d[1] % 2;
    return isChecked == (isMarked[0] != 0);
  };
  ForEachSquare(board, [&](GridPosition topLeft, const Cells& cells) {
    // Unmarked squares get a condition too: they must not be checkered.
    const bool isMarked = board.Grid().HasBattenburgConnection(topLeft, topLeft.Translate(1, 1));
    Clue square = board.Mark(isMarked ? "checkered 2x2 square" : "unmarked 2x2 square", cells);
    square.subtlety = isMarked ? 0 : kUnseenRuleSubtlety;
    board.Add(square, {matchesMark, {isMarked}});
  });
}

constexpr Rule kRules[] = {
    {"knight", Knight},
    {"king", King},
    {"queen", Queen},
    {"non_consecutive", NonConsecutive},
    {"diagonal", Diagonals},
    {"anti_diagonal", AntiDiagonals},
    {"disjoint_group", DisjointSets},
    {"159", OneFiveNine},
    {"quadro", Quadro},
    {"battenburg", Battenburg},
};

}  // namespace

std::span<const Rule> GridRules() { return kRules; }

}  // namespace lanternfold::exact
