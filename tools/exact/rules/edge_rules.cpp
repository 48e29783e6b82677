// Rules about marks on the edge between two cells.

#include <algorithm>

#include "exact/rules/rule.h"

namespace lanternfold::exact {
namespace {

using IsDrawn = bool (PuzzleGrid::*)(GridPosition, GridPosition) const;
using Measure = int (*)(int a, int b);

int Sum(int a, int b) { return a + b; }
int Difference(int a, int b) { return std::abs(a - b); }
// Negated when there is a remainder, so that it never matches the number that the board shows.
int Ratio(int a, int b) {
  const auto [quotient, remainder] = std::div(std::max(a, b), std::min(a, b));
  return remainder == 0 ? quotient : -quotient;
}

template <Measure kMeasure>
bool Measures(Tuple pair, Numbers wanted) {
  return kMeasure(pair[0], pair[1]) == wanted[0];
}

// Adds the marks of one kind. Without a `wanted` number, a mark shows the solution's.
template <Measure kMeasure>
void AddMarks(ProblemBuilder& board, IsDrawn isDrawn, std::string_view noun,
              std::optional<int> wanted = {}) {
  ForEachEdge(board, [&](GridPosition a, GridPosition b) {
    if (!(board.Grid().*isDrawn)(a, b)) return;
    const Cells pair = board.CellsAt({a, b});
    const int shown = std::abs(kMeasure(board.SolutionAt(pair[0]), board.SolutionAt(pair[1])));
    board.Add(board.Span(noun, pair), {Measures<kMeasure>, {wanted.value_or(shown)}});
  });
}

// Where all marks are given, a bare edge fits none of them. An edge with a mark of another kind is
// not bare: a 2 and a 3 show either a white dot or a V.
void AddBareEdges(ProblemBuilder& board, Condition::Test fitsNoMark) {
  const PuzzleGrid& grid = board.Grid();
  const bool hasDots = grid.HasStyleConstraint("kropki");
  const bool hasLetters = grid.HasStyleConstraint("xv");
  ForEachEdge(board, [&](GridPosition a, GridPosition b) {
    if (hasDots && (grid.HasKropkiWhiteConnection(a, b) || grid.HasKropkiBlackConnection(a, b)))
      return;
    if (hasLetters && (grid.HasXEdgeConnection(a, b) || grid.HasVEdgeConnection(a, b))) return;
    Clue edge = board.Span("bare edge", board.CellsAt({a, b}));
    edge.subtlety = kUnseenRuleSubtlety;
    board.Add(edge, fitsNoMark);
  });
}

void Kropki(ProblemBuilder& board) {
  AddMarks<Difference>(board, &PuzzleGrid::HasKropkiWhiteConnection, "white dot", 1);
  AddMarks<Ratio>(board, &PuzzleGrid::HasKropkiBlackConnection, "black dot", 2);
  if (board.Grid().HasStyleConstraint("partial_kropki")) return;
  AddBareEdges(
      board,
      +[](Tuple d, Numbers) { return Difference(d[0], d[1]) != 1 && Ratio(d[0], d[1]) != 2; });
}

void XV(ProblemBuilder& board) {
  AddMarks<Sum>(board, &PuzzleGrid::HasXEdgeConnection, "X", 10);
  AddMarks<Sum>(board, &PuzzleGrid::HasVEdgeConnection, "V", 5);
  if (board.Grid().HasStyleConstraint("partial_xv")) return;
  AddBareEdges(
      board, +[](Tuple d, Numbers) { return d[0] + d[1] != 5 && d[0] + d[1] != 10; });
}

void RatioDots(ProblemBuilder& board) {
  AddMarks<Ratio>(board, &PuzzleGrid::HasRatioConnection, "ratio dot");
}

void DifferenceDots(ProblemBuilder& board) {
  AddMarks<Difference>(board, &PuzzleGrid::HasDifferenceConnection, "difference dot");
}

void SumDots(ProblemBuilder& board) {
  AddMarks<Sum>(board, &PuzzleGrid::HasSumDotConnection, "sum dot");
}

constexpr Rule kRules[] = {
    {"kropki", Kropki},   {"xv", XV}, {"ratio", RatioDots}, {"difference", DifferenceDots},
    {"sum_dot", SumDots},
};

}  // namespace

std::span<const Rule> EdgeRules() { return kRules; }

}  // namespace lanternfold::exact
