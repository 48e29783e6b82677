/*
 * Gives a grid the lines that its style calls for and the level lacks. Each new line is a random
 * walk of king's steps; its images under the grid's symmetry wait in a pool, which is emptied
 * before another walk is made. A candidate that overlaps a line of its own family is dropped, so
 * both the number of lines and their symmetry are aims, not promises.
 */
#include "editor/generator/random_lines.h"

#include <algorithm>
#include <optional>

#include "editor/generator/symmetry.h"

namespace lanternfold::generator {
namespace {

constexpr int kMostCycles = 100;
constexpr int kMostTriesForACell = 100;

// Both ends are included.
struct Span {
  int least;
  int most;

  // Range leaves out its upper end, hence the added one.
  int Draw(Random& random) const { return random.Range(least, most + 1); }
};

Span LengthsOf(std::string_view style, std::string_view lineType) {
  if (lineType == kArrowFamily) return {3, 5};
  if (style == "equal_sum_lines") return {2, 4};
  const bool climbsInLeaps = style == "nc_thermometer" || style == "nc_thermo_knight_king" ||
                             style == "nc_thermometer_knight_king";
  return {3, climbsInLeaps ? 6 : 9};
}

// May draw no movement at all; NextCell refuses that step because the line already holds the cell.
GridPosition KingStep(GridPosition from, Random& random) {
  constexpr Span kStep{-1, 1};
  const int rows = kStep.Draw(random);
  return from.Translate(rows, kStep.Draw(random));
}

// How far from the cell straight ahead a step lands: 0 to 3, in 66, 15, 10 and 9 cases of 100.
int DrawBend(Random& random) {
  const int draw = random.Range(0, 100);
  // A draw of 12 passes the first two tests and gives 2; a draw of 34 or more passes none and
  // gives 0.
  return (draw <= 33) + (draw <= 18) + (draw <= 8);
}

GridPosition BentStep(const Line& line, Random& random) {
  const GridPosition end = line.GetEndingPosition();
  // Repeats the last step: after r4c4 and r4c5, straight ahead is r4c6. This needs two cells,
  // which NextCell checks before it calls.
  const GridPosition ahead = end.AddPosition(end.SubPosition(line.positions[line.GetLength() - 2]));
  const int bend = DrawBend(random);
  std::vector<GridPosition> steps = end.GetNeighborsIncludingDiagonals(false);
  std::erase_if(steps, [&](GridPosition step) { return step.GetDistance(ahead) != bend; });
  return random.Pick(steps);
}

std::optional<GridPosition> NextCell(const Line& line, Walk walk, Random& random) {
  const bool hasHeading = walk == Walk::Smooth && line.GetLength() >= 2;
  for (int tries = 0; tries < kMostTriesForACell; ++tries) {
    const GridPosition next =
        hasHeading ? BentStep(line, random) : KingStep(line.GetEndingPosition(), random);
    if (next.IsOnStandardGrid() && !line.ContainsPosition(next)) return next;
  }
  return std::nullopt;
}

Line TakeAny(std::vector<Line>& lines, Random& random) {
  const auto taken = lines.begin() + random.Range(0, static_cast<int>(lines.size()));
  Line line = std::move(*taken);
  lines.erase(taken);
  return line;
}

void MarkCellsEmpty(PE_PuzzleGrid& grid, std::string_view lineType) {
  using enum PE_PuzzleGrid::CellType;
  for (const Line& line : grid.GetLines(lineType)) {
    for (GridPosition cell : line.GetPositions()) {
      if (grid.cellTypes[cell] == Generic) grid.cellTypes[cell] = Empty;
    }
  }
}

}  // namespace

void SetupInitialGrid(PE_PuzzleGrid& grid, Random& random) {
  const auto supply = [&](std::string_view lineType, Span count) {
    if (grid.GetLines(lineType).empty()) AddLines(grid, count.Draw(random), lineType, random);
  };
  if (grid.HasStyleConstraint("thermo")) supply(kThermoFamily, {3, 6});
  if (grid.style == "arrow" || grid.style == "arrow_knight") supply(kArrowFamily, {6, 9});
  if (grid.style == "nc_arrow") supply(kArrowFamily, {4, 5});
  if (grid.HasStyleConstraint("renban")) supply("renban", {3, 5});
}

void AddLines(PE_PuzzleGrid& grid, int numLines, std::string_view lineType, Random& random) {
  const Span lengths = LengthsOf(grid.style, lineType);
  std::vector<Line> pending;
  // Rejected candidates use up cycles too, so a crowded board can end the loop with fewer lines
  // than asked for.
  for (int cycle = 0; cycle < kMostCycles && (numLines > 0 || !pending.empty()); ++cycle) {
    Line line;
    if (pending.empty()) {
      line = GenerateRandomLine(Walk::Smooth, lengths.least, lengths.most, random);
      pending = GetSymmetricalLines(line, grid.symmetry);
    } else {
      line = TakeAny(pending, random);
    }
    const auto crosses = [&](const Line& other) { return line.IsOverlapping(other); };
    if (std::ranges::any_of(grid.GetLines(lineType), crosses)) continue;
    grid.AddLine(std::move(line), lineType);
    // Images count as well, and pending ones are still tried once the count is reached: asked for
    // 1 line whose three images all fit, this adds 4.
    --numLines;
  }
  MarkCellsEmpty(grid, lineType);
}

// With lengths 3 to 9, a walk of 3 cells goes on in 6 draws of 7, one of 8 cells in 1 of 7, and
// one of 9 stops.
Line GenerateRandomLine(Walk walk, int minLength, int maxLength, Random& random) {
  constexpr Span kOnBoard{1, kGridSize};
  Line line({GridPosition{kOnBoard.Draw(random), kOnBoard.Draw(random)}});
  // The length is drawn afresh after every cell, which favours the shorter lines.
  while (line.GetLength() < Span{minLength, maxLength}.Draw(random)) {
    const std::optional<GridPosition> next = NextCell(line, walk, random);
    if (!next) break;
    line.AddPosition(*next);
  }
  return line;
}

std::vector<Line> GetSymmetricalLines(const Line& line, std::string_view symmetry) {
  if (symmetry == kFullSymmetry) return {};
  std::vector<Line> images;
  for (CellMap map : MapsOf(symmetry)) {
    Line& image = images.emplace_back();
    // Cells keep their order, so an image starts at the image of the line's first cell.
    for (GridPosition cell : line.GetPositions()) image.AddPosition(map(cell));
  }
  return images;
}

}  // namespace lanternfold::generator
