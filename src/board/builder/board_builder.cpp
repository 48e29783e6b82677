/*
 * Builds the played board and later exchanges the play state that it shows. BuildBoard makes the
 * root with the state and the line drawer on it, then adds cells, clues and marks in turn; the
 * cells come before the cages, which look them up through CellAt. A cell's view and its entry in
 * the state share one index, and ShowMove, Show and SettleFog rely on that when they walk both
 * lists. Settled fog passes its digits through Show, which redraws only what differs.
 */
#include "board/builder/board_builder.h"

#include <algorithm>
#include <stdexcept>

#include "board/board_geometry.h"
#include "board/builder/board_steps.h"
#include "board/marks/pco_sandwich.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

Vec2 ToVec2(GridPoint point) { return {point.x, point.y}; }

void BuildCells(const BoardSite& site, BoardHost& host, BoardObjects& board) {
  PlayState& state = board.stateOwner->state;
  state.cells.reserve(site.puzzle.cells.size());
  for (const auto& [position, cell] : site.puzzle.cells) {
    auto& view = site.Place<CellObject>(CellObjectPrefab, CellCentre(position));
    view.manager = &host;
    view.puzzle = &site.puzzle;
    view.playState = &state;
    // The index is taken before the entry is added, so the first cell gets 0. The entry exists by
    // the time Initialize runs, which makes the index valid there.
    view.stateIndex = state.cells.size();
    state.cells.emplace_back();
    view.Initialize(cell);
    view.SetFog(site.puzzle.IsStartingFog(position));
    board.cells.push_back(&view);
  }
  // Neighbours need a second pass, because during the first the cells further on do not exist yet.
  // Places without a cell give null and are skipped.
  for (CellObject* view : board.cells) {
    for (const GridPosition around : view->GetPosition().GetNeighborsIncludingDiagonals(false)) {
      if (CellObject* neighbor = board.CellAt(around)) view->AddNeighbor(*neighbor);
    }
  }
}

Template ClueTemplate(std::string_view clueType) {
  if (clueType == "little_killer") return PuzzleLittleKillerClueObjectPrefab;
  if (clueType != "sandwich") return PuzzleClueObjectPrefab;
  // The choice is made while the clue is built, from the theme of that moment.
  return CurrentTheme().outlineText ? PuzzleSandwichClueObjectOutlinedPrefab
                                    : PuzzleSandwichClueObjectPrefab;
}

void BuildClues(const BoardSite& site, BoardHost& host, BoardObjects& board) {
  ClueWorking& working = board.stateOwner->working;
  for (const auto& [position, clue] : site.puzzle.clues) {
    auto& view = site.Place<PuzzleClueObject>(ClueTemplate(clue.clueType), CellCentre(position));
    view.manager = &host;
    auto* const sandwich = dynamic_cast<PCO_Sandwich*>(&view);
    if (sandwich) {
      sandwich->gridSize = site.puzzle.GetGridSize();
      sandwich->highestDigit = site.puzzle.GetHighestDigit();
    }
    // The entry goes in before Attach, which is given its index.
    working.clues.push_back({.position = position, .isSandwich = sandwich != nullptr});
    view.Attach(working, working.clues.size() - 1);
    view.Initialize(clue);
    if (view.IsDestroyed()) {
      // Initialize may destroy the view. Dropping the entry then keeps both lists in step: if the
      // third clue goes, the next one takes index 2 again.
      working.clues.pop_back();
    } else {
      board.clueObjects.push_back(&view);
    }
  }
}

Template CornerTemplate(std::string_view cornerType) {
  if (cornerType == "quadruple" || cornerType == "exclusion") {
    return PuzzleQuadrupleCornerObjectPrefab;
  }
  if (cornerType == "quadruple_max" || cornerType == "dot_com") {
    return PuzzleQuadrupleSingleNumCornerObjectPrefab;
  }
  return PuzzleCornerDataObjectPrefab;
}

void BuildCellData(const BoardSite& site, BoardObjects& board) {
  for (const auto& [position, data] : site.puzzle.cellData) {
    if (data.cellDataType != "cornerText") continue;
    auto& view = site.Place<PuzzleCellDataObject>(PuzzleCellDataObjectPrefab,
                                                  ToVec2(data.GetCenterPosition()));
    view.Initialize(data);
    board.cellDataObjects.push_back(&view);
  }
}

void BuildCages(const PuzzleGrid& puzzle, const BoardObjects& board) {
  for (const Cage& cage : puzzle.cages) {
    for (const GridPosition position : cage.GetPositions()) {
      CellObject* cell = board.CellAt(position);
      if (!cell) throw std::out_of_range("a cage covers a place with no cell");
      cell->SetupCageObject(cage);
    }
  }
}

}  // namespace

// Needs a built board. Unlike Show, it loads every cell that both lists hold, changed or not, and
// always redraws the lines.
void BoardObjects::ShowMove(const PlayState& move) const {
  PlayState& state = stateOwner->state;
  state.drawnLines = move.drawnLines;
  drawnLinesManager->Draw(state.drawnLines);
  for (std::size_t cell = 0; cell < cells.size() && cell < move.cells.size(); ++cell) {
    cells[cell]->Load(move.cells[cell]);
  }
}

bool BoardObjects::Show(PlayState next) const {
  if (!stateOwner) return false;
  PlayState& state = stateOwner->state;
  // Changes are gathered before the state is replaced, since afterwards nothing old is left to
  // compare with. The views redraw only once the new state is in place.
  std::vector<CellObject*> changed;
  bool digitChanged = false;
  for (std::size_t place = 0; place < cells.size() && place < next.cells.size(); ++place) {
    const CellEntries& before = state.cells[place];
    const CellEntries& after = next.cells[place];
    digitChanged |= before.value != after.value;
    // Alike as sets, notes in another order still make another save.
    if (!(before == after) || before.notes != after.notes ||
        before.secondaryNotes != after.secondaryNotes) {
      changed.push_back(cells[place]);
    }
  }
  // Lines are compared in order, so the same lines in another order count as a change.
  const bool linesChanged = !std::ranges::equal(state.drawnLines, next.drawnLines, &Line::IsSame);
  state = std::move(next);
  for (CellObject* cell : changed) cell->UpdateVisuals();
  if (linesChanged) drawnLinesManager->Draw(state.drawnLines);
  return digitChanged;
}

bool BoardObjects::SettleFog(const PuzzleGrid& puzzle) const {
  if (!stateOwner) return false;
  // Noted first, because settling depends on which cells were covered until now.
  std::vector<GridPosition> wasCovered;
  for (const CellObject* cell : cells) {
    if (cell->ShowsFog()) wasCovered.push_back(cell->GetPosition());
  }
  // The qualified name reaches the free function, which the member of the same name would hide.
  PlayState settled = lanternfold::SettleFog(stateOwner->state, puzzle, wasCovered);
  // A given that takes its digit back shows no mistake.
  for (std::size_t place = 0; place < cells.size() && place < settled.cells.size(); ++place) {
    const int digit = settled.cells[place].value;
    // This has to come before Show, which overwrites the old digits. A cell that goes from 0 to 7
    // loses its error if its puzzle cell holds 7; one that goes from 7 to 0 does not.
    if (digit != stateOwner->state.cells[place].value && digit == cells[place]->GetCell().value) {
      cells[place]->SetError(false);
    }
  }
  const bool digitChanged = Show(std::move(settled));
  // Every cell gets this even when no digit changed, because the cover can change without one.
  for (CellObject* cell : cells) cell->UpdateFog();
  return digitChanged;
}

CellObject* BoardObjects::CellAt(GridPosition position) const {
  const auto found = std::ranges::find(cells, position, &CellObject::GetPosition);
  return found == cells.end() ? nullptr : *found;
}

std::vector<PuzzleCornerDataObject*> BuildCornerMarks(const BoardSite& site) {
  std::vector<PuzzleCornerDataObject*> views;
  for (const auto& [topLeft, data] : site.puzzle.cornerData) {
    auto& view = site.Place<PuzzleCornerDataObject>(CornerTemplate(data.cornerType),
                                                    ToVec2(data.GetCenterPosition()));
    view.puzzle = &site.puzzle;
    view.Initialize(data);
    views.push_back(&view);
  }
  return views;
}

BoardObjects BuildBoard(const PuzzleGrid& puzzle, BoardHost& host, SceneObject& puzzleContainer) {
  BoardObjects board;
  // Instantiate runs this before the steps below, which count on the pointers that it fills in.
  const auto rootPrefab = [&](SceneObject& root) {
    root.SetName("Puzzle");
    // The default placement shifts by (-5, 5), so the cell at row 5 and column 5, which is at (5,
    // -5) under the root, lands on the parent's origin.
    board.puzzleObj = &BoardPlacement{}.ApplyTo(root);
    board.drawnLinesManager = &root.Add<DrawnLinesManager>(*board.puzzleObj, puzzle);
    board.stateOwner = &root.Add<PlayStateOwner>();
  };
  const BoardSite site{Instantiate(rootPrefab, puzzleContainer), puzzle};

  BuildCells(site, host, board);
  BuildClues(site, host, board);
  board.cornerObjects = BuildCornerMarks(site);
  BuildCellData(site, board);
  BuildLines(site);
  BuildCages(puzzle, board);
  BuildCellOverlays(site);
  BuildLineCentreMarks(site);
  board.edgeObjects = BuildEdgeMarks(site);
  BuildRegionLines(site);
  BuildDiagonals(site);
  return board;
}

}  // namespace lanternfold
