/*
 * Draws a working grid and the author's unfinished sketch. The constructor builds the cells, the
 * region lines and three empty containers, and each Show then refreshes the picture. Cells are set
 * again every time, while lines, cages and edge marks are first gathered into a plain description
 * and compared with the one kept from the last build. Only a difference empties the container and
 * fills it again, so whatever a view depends on must be part of its description.
 */
#include "editor/screens/board/editor_board.h"

#include <algorithm>
#include <cmath>

#include "board/builder/board_steps.h"
#include "board/cells/cell_cage_object.h"
#include "board/lines/arrow_line_object.h"
#include "board/lines/between_line_object.h"
#include "board/lines/line_object.h"
#include "board/lines/thermo_line_object.h"
#include "model/puzzle/puzzle_grid.h"
#include "support/lists.h"

namespace lanternfold {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f};
constexpr Color kSketchRed{1, 0, 0};

// Uneven steps, so that cages drawn one after another differ. They count from 1.
Color CageTint(int number) {
  // Each channel lies from 0.1 up to just under 1, so no cage is black. Cage 1 gets 3.113 mod 0.9
  // + 0.1 = 0.513 for red, then 0.27 and 0.11; cage 2 gets about 0.93, 0.44 and 0.12.
  const auto channel = [number](float step) {
    return std::fmod(static_cast<float>(number) * step, 0.9f) + 0.1f;
  };
  return {channel(3.113f), channel(5.57f), channel(9.91f)};
}

Color TintAt(GridPosition position, const PE_PuzzleGrid& grid, const Cage& sketch) {
  // The sketch goes first, so its grey covers the tint of a finished cage below it.
  if (sketch.Contains(position)) return kGrey;
  const Cage* const cage = grid.GetCageAtPosition(position);
  // The number is the cage's place in the grid's list, found by pointer distance, so the pointer
  // must lead into `grid.cages`. Removing a cage shifts the tints of those after it.
  return cage ? CageTint(static_cast<int>(cage - &grid.cages[0]) + 1) : kWhite;
}

// The views of the game, so that a bulb or a head tells which way a line runs.
Template LinePrefabOf(std::string_view family) {
  if (family == kThermoFamily) return ThermoLineObjectPrefab;
  if (family == kArrowFamily) return ArrowLineObjectPrefab;
  return family == "between" ? BetweenLineObjectPrefab : LineObjectPrefab;
}

PuzzleGrid BlankPuzzle() {
  PuzzleGrid puzzle;
  for (const GridPosition position : kAllPositions) puzzle.cells[position].position = position;
  return puzzle;
}

// The played puzzle over the grid's digits. A cell without a digit calls for no mark, so its pairs
// that have no mark of their own are marked as empty.
PuzzleGrid EdgePuzzle(const PE_PuzzleGrid& grid) {
  PuzzleGrid puzzle;
  puzzle.info.style = grid.style;
  puzzle.variants = grid.variants;
  puzzle.overrideEdgeTypes = grid.overrideEdgeTypes;
  for (const GridPosition position : kAllPositions) {
    const int digit = grid.cells[position];
    puzzle.cells[position] = Cell{.position = position, .value = digit};
    if (digit > 0) continue;
    for (const GridPosition neighbor : position.GetNeighbors(false)) {
      // Marks the author has set were copied above and must survive, so only pairs without one are
      // filled in. Neighbours beyond the edge of the board are skipped.
      if (neighbor.IsOnStandardGrid() && !grid.overrideEdgeTypes.Find(position, neighbor)) {
        puzzle.overrideEdgeTypes.Set(position, neighbor, EdgeType::KropkiEmpty);
      }
    }
  }
  return puzzle;
}

// A cage that names its number shows it, as the generator's cages do once their digits are hidden.
int KnownSum(const PE_PuzzleGrid& grid, const Cage& cage) {
  if (cage.overrideNumber) return cage.num;
  const auto isBlank = [&](GridPosition position) { return grid.cells[position] == 0; };
  // A cage holding 4, 5 and a blank gives 0 rather than 9, since a partial sum would read as the
  // cage's number.
  return std::ranges::any_of(cage.GetPositions(), isBlank) ? 0 : grid.GetCageSum(cage);
}

}  // namespace

EditorBoard::EditorBoard(SceneObject& container,
                         const std::function<void(PE_PuzzleCell&)>& onPressed) {
  SceneObject& root = BoardPlacement{}.ApplyTo(container.AddChild("Puzzle"));
  for (const GridPosition position : kAllPositions) {
    cells_[position] =
        &PE_PuzzleCell::Build(root.AddChild(position.ToStringHintNotation()), position);
    cells_[position]->onPressed = onPressed;
  }
  // Each kind of view has its own container, so that one can be emptied and rebuilt without
  // touching the others.
  lineViews_ = &root.AddChild("Lines");
  cageViews_ = &root.AddChild("Cages");
  edgeViews_ = &root.AddChild("Edges");
  // The region lines are built once, directly under the root, where no later rebuild removes them.
  // They get a puzzle with positions but no digits.
  BuildRegionLines({root, BlankPuzzle()});
}

void EditorBoard::Show(const PE_PuzzleGrid& grid, const Sketch& sketch) {
  ShowCells(grid, sketch.cage);
  ShowLines(grid, sketch);
  ShowCages(grid, sketch.cage);
  ShowEdges(grid);
}

void EditorBoard::ShowCells(const PE_PuzzleGrid& grid, const Cage& sketch) {
  for (PE_PuzzleCell* cell : cells_) {
    const GridPosition position = cell->pos;
    cell->SetNumber(grid.IsKnown(position) ? grid.cells[position] : 0);
    // The type must be set before the colour: SetColor mixes the tint into the base colour that
    // SetCellType stores, and the other order would show the previous type.
    cell->SetCellType(grid.cellTypes[position]);
    cell->SetColor(TintAt(position, grid, sketch));
    // A cell in both lists is drawn as odd. The last branch clears the mark of a cell that has
    // left them.
    if (ListContains(grid.oddCells, position)) {
      cell->SetOddCell();
    } else if (ListContains(grid.evenCells, position)) {
      cell->SetEvenCell();
    } else {
      cell->SetEmptyTopSprite();
    }
  }
}

void EditorBoard::ShowLines(const PE_PuzzleGrid& grid, const Sketch& sketch) {
  std::vector<ShownLine> wanted;
  for (const auto& [family, lines] : grid.allLines) {
    for (const Line& line : lines) wanted.push_back({family, line, false});
  }
  if (sketch.line.GetLength() > 0) wanted.push_back({sketch.lineFamily, sketch.line, true});
  // The order of the lines counts as well, so the same lines in another order are built again.
  if (wanted == lines_) return;

  lines_ = std::move(wanted);
  lineViews_->DestroyChildren();
  for (const auto& [family, line, isSketch] : lines_) {
    auto& view = Instantiate<LineView>(LinePrefabOf(family), *lineViews_);
    // A plain line stops short where a basic line ends; the other views compare with their kind.
    if (dynamic_cast<LineObject*>(&view)) {
      view.allLines = grid.GetLines("basic");
    } else {
      // The sketch is not in the grid yet, so it is given itself as the only line of its kind.
      view.allLines = isSketch ? std::vector{line} : grid.GetLines(family);
    }
    // A plain line of one cell would otherwise be invisible.
    view.Initialize(Line(line.positions, line.GetLength() == 1 ? "drawBulb" : ""));
    view.SetColor(isSketch ? kSketchRed : kGrey);
  }
}

void EditorBoard::ShowCages(const PE_PuzzleGrid& grid, const Cage& sketch) {
  std::vector<ShownCage> wanted;
  for (const Cage& cage : grid.cages) {
    wanted.push_back({cage.GetPositions(), KnownSum(grid, cage), false});
  }
  // A sketched cage carries the sum 0, so no number appears while it is being drawn.
  if (!sketch.IsEmpty()) wanted.push_back({sketch.GetPositions(), 0, true});
  if (wanted == cages_) return;

  cages_ = std::move(wanted);
  cageViews_->DestroyChildren();
  for (const auto& [cells, sum, isSketch] : cages_) {
    // A cage is drawn as one piece for each cell. Every piece gets the whole cage as well as its
    // own position.
    for (const GridPosition position : cells) {
      auto& piece = Instantiate<CellCageObject>(CageObjPrefab, *cageViews_);
      piece.Object().SetPosition(ToVec3(CellCentre(position)));
      piece.cage = Cage(cells);
      // Here 0 stands for an unknown sum, which must not be drawn as a number.
      piece.cage.hideSum = sum == 0;
      piece.cageSum = sum;
      piece.cellPos = position;
      if (isSketch) piece.SetColor(kSketchRed);
    }
  }
}

void EditorBoard::ShowEdges(const PE_PuzzleGrid& grid) {
  // These fields, with the marks added below, are all that EdgePuzzle reads from the grid. If it
  // comes to read more, that needs a field here too, or the marks would go stale.
  ShownEdges wanted{.style = grid.style, .variants = grid.variants, .digits = grid.cells};
  for (const auto& [first, others] : grid.overrideEdgeTypes) {
    for (const auto& [second, type] : others) wanted.marks.emplace_back(first, second, type);
  }
  if (wanted == edges_) return;

  edges_ = std::move(wanted);
  edgeViews_->DestroyChildren();
  const PuzzleGrid puzzle = EdgePuzzle(grid);
  BuildEdgeMarks({*edgeViews_, puzzle, BoardSite::Kind::Played});
}

}  // namespace lanternfold
