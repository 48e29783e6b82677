/*
 * Draws a level's puzzle as a miniature under one container object. SetupGrid reads the puzzle,
 * creates the container and hands both to BuildMiniature, which places the root and then adds the
 * parts step by step. The container pointer doubles as the sign that a picture stands, so it must
 * be null whenever the children are gone.
 */
#include "menus/miniature/level_select_puzzle_grid.h"

#include <algorithm>
#include <exception>

#include "board/board_geometry.h"
#include "board/builder/board_steps.h"
#include "board/cells/cell_cage_object.h"
#include "engine/draw/sprite_renderer.h"
#include "menus/levels/level_puzzle.h"
#include "menus/miniature/miniature_cells.h"
#include "support/debug_log.h"

namespace lanternfold {
namespace {

constexpr Color kFogColor = Color::Bytes(171, 171, 171);
constexpr Color kFogLineColor = Color::Bytes(181, 181, 181);
constexpr float kFogLineWidth = 0.02f;
// Here the fog covers everything but the box lines, given digits and edge marks too.
constexpr int kFogOrder = BoardOrder::kMark + 2;

BoardPlacement PlacementOf(const PuzzleGrid& puzzle) {
  const int size = puzzle.GetGridSize();
  // The range starts as the whole board, so clues can only widen it. On a 9 by 9 board a clue at
  // row 0, column 5 makes the rows run from 0 to 9 and the side 10, while the columns fill only 9
  // of it.
  GridPosition first{1, 1}, last{size, size};
  for (const auto& [position, clue] : puzzle.clues) {
    first = {std::min(first.row, position.row), std::min(first.column, position.column)};
    last = {std::max(last.row, position.row), std::max(last.column, position.column)};
  }
  return BoardPlacement::Miniature(first, std::max(first.RowsTo(last), first.ColumnsTo(last)) + 1);
}

void BuildCages(const BoardSite& site) {
  for (const Cage& cage : site.puzzle.cages) {
    const auto number = CellCageObject::ShownNumber(site.puzzle, cage);
    for (GridPosition position : cage.GetPositions()) {
      auto& piece = *site.Place(CageObjPrefab, CellCentre(position)).Get<CellCageObject>();
      piece.cage = cage;
      // The piece has its own copy of the cage, so hiding the sum here leaves the puzzle's cage as
      // it was. A number of zero or less counts as nothing to show.
      piece.cage.hideSum = cage.hideSum || number <= 0;
      piece.cellPos = position;
      piece.cageSum = number;
    }
  }
}

void BuildFog(const BoardSite& site) {
  for (const auto& [position, cell] : site.puzzle.cells) {
    if (!site.puzzle.IsStartingFog(position)) continue;
    SceneObject& fog = site.root.AddChild("Fog").SetPosition(ToVec3(CellCentre(position)));
    fog.Add<SpriteRenderer>(Sprite::Plate(), kFogColor, kFogOrder);
    fog.Add<SpriteRenderer>(Sprite::Frame(kFogLineWidth), kFogLineColor, kFogOrder);
  }
}

void BuildMiniature(const BoardSite& site, Color clueColor) {
  PlacementOf(site.puzzle).ApplyTo(site.root);
  BuildMiniatureCells(site);
  BuildMiniatureClues(site, clueColor);
  BuildCellOverlays(site);
  BuildLines(site);
  BuildCornerMarks(site);
  BuildCages(site);
  BuildEdgeMarks(site);
  // The object is kept because fog, if there is any, has to raise these lines once they are built.
  SceneObject& regionLines = BuildRegionLines(site);
  if (!site.Has("irregular")) BuildDiagonals(site);
  if (!site.Has("fog")) return;
  BuildFog(site);
  // One step above the fog's own order, or the fog plates would cover the box lines.
  for (auto* lines : regionLines.GetAllInChildren<Drawable>())
    lines->SetSortingOrder(kFogOrder + 1);
}

}  // namespace

void LevelSelectPuzzleGrid::SetupGrid(const LevelInfo& info, Color clueColor) {
  if (container_) return;
  DebugLog("initializing ", info.levelName, " at time: ", Time::Now());
  const auto puzzle = ReadLevelPuzzle(info);
  // No container exists yet, so a later call will try to read the puzzle again.
  if (!puzzle) return;
  container_ = &Object().AddChild("Container");
  try {
    BuildMiniature({*container_, *puzzle, BoardSite::Kind::Miniature}, clueColor);
  } catch (const std::exception& failure) {
    DebugLog("cannot draw ", info.levelName, ": ", failure.what());
    // Takes away whatever was built before the exception and clears the pointer, so IsInitialized
    // tells the truth and another attempt is possible.
    RemoveGrid();
  }
}

void LevelSelectPuzzleGrid::RemoveGrid() {
  container_ = nullptr;
  Object().DestroyChildren();
}

}  // namespace lanternfold
