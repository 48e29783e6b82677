/*
 * Gives a test a host that a board can talk to: it builds the board objects from a puzzle grid,
 * answers their questions about pause, drag and selection, and writes taps down as text. A change
 * of the game's state goes through OnGameStateChanged, which records the state and then brings the
 * fog up to date. A press goes through the selection to the cell colours instead. Build has to run
 * first, because the other steps reach through the puzzle and the board that it sets.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/builder/board_builder.h"
#include "board/cells/cell_object_border_collider.h"
#include "board/marks/pco_sandwich.h"
#include "engine/input/input.h"
#include "services/theme/theme_manager.h"
#include "support/lists.h"

namespace lanternfold {

// The least that makes a board work: it selects, keeps the fog up to date, and notes what else it
// is told.
class PlainHost : public Component, public BoardHost {
 public:
  std::shared_ptr<const PuzzleGrid> puzzle;
  BoardObjects board;
  bool paused = false;
  bool paintAdd = true;
  // Also goes up when UpdateFog finds that settling the fog changed something, not only when a
  // cell reports a new value.
  int valueChanges = 0;
  // Points at cells of the board and owns none of them. UpdateHighlights depends on the count:
  // only a single selected cell lights up its row and column.
  std::vector<const CellObject*> selection;
  std::vector<std::string> events;

  // The puzzle is stored before the board is built from it, and `shown` is empty after the move.
  // The closing OnGameStateChanged records the starting state, before any move is made, and
  // settles the first fog.
  void Build(std::shared_ptr<const PuzzleGrid> shown) {
    puzzle = std::move(shown);
    board = BuildBoard(*puzzle, *this, Object());
    UpdateHighlights();
    OnGameStateChanged();
  }

  // Throws on a position without a cell, so a mistyped position in a test fails with its name
  // instead of through a null pointer.
  CellObject& At(int row, int column) const {
    CellObject* cell = board.CellAt({row, column});
    if (!cell) throw std::out_of_range("no cell at " + GridPosition(row, column).ToString());
    return *cell;
  }

  // The fog is settled first, since the sprite orders below are chosen by which cells it still
  // covers. An edge counts as clear only if both its cells are, and a corner only if all its
  // positions are.
  void UpdateFog() {
    if (board.SettleFog(*puzzle)) OnCellValueChanged();
    const auto isClear = [&](GridPosition position) {
      const CellObject* cell = board.CellAt(position);
      // A position without a cell counts as clear, so a mark beside the grid is not held back by
      // fog.
      return !cell || !cell->IsCoveredByFog();
    };
    for (const PuzzleEdgeObject& edge : board.edgeObjects) {
      edge.UpdateSpriteOrder(isClear(edge.pos1) && isClear(edge.pos2));
    }
    for (auto* corner : board.cornerObjects) {
      corner->UpdateSpriteOrder(std::ranges::all_of(corner->GetPositions(), isClear));
    }
    for (auto* mark : board.cellDataObjects) mark->UpdateSpriteOrder(isClear(mark->GetPosition()));
  }

  bool IsPaused() const override { return paused; }
  bool CheckLevelWon() const override { return false; }
  bool IsDragging() const override { return Input::IsHeld(MouseButton::Primary); }
  bool IsCellSelected(const CellObject& cell) const override {
    // Cells are compared by address, so this must be given the board's own cell and not a copy.
    return ListContains(selection, &cell);
  }
  int GetNumSelected() const override { return static_cast<int>(selection.size()); }
  void OnCellPressed(CellObject& cell) override {
    Note("press", cell.GetPosition());
    AddUnique(selection, &cell);
    UpdateHighlights();
  }
  // Changes the selection alone. The colours follow at the next UpdateHighlights.
  void DeselectCell(CellObject& cell) override { std::erase(selection, &cell); }
  void OnCellBorderSelected(const CellObjectBorderCollider& border) override {
    Note("corner", border.GetPoint());
  }
  void OnBackgroundTapped() override { events.push_back("background"); }
  void OnSandwichCluePressed(PCO_Sandwich& clue) override { Note("clue", clue.GetPosition()); }
  void OnSandwichClueToggled(PCO_Sandwich& clue) override { Note("done", clue.GetPosition()); }

  void OnCellCleared(CellObject& cell) override {
    cell.Clear();
    OnGameStateChanged();
  }
  void OnCellValueChanged() override { ++valueChanges; }
  void OnGameStateChanged() override {
    board.stateOwner->Record();
    UpdateFog();
  }
  void Undo() const {
    // Without a move to take back, the board is not touched.
    if (const auto move = board.stateOwner->Undo()) board.ShowMove(*move);
  }
  void Redo() const {
    if (const auto move = board.stateOwner->Redo()) board.ShowMove(*move);
  }
  // Hands out the live list, so a caller's change to it changes the state itself, even though the
  // method is const.
  std::vector<Line>& DrawnLines() const { return board.stateOwner->state.drawnLines; }
  // A selected cell sees its row and its column.
  void UpdateHighlights() override {
    const Theme& theme = CurrentTheme();
    for (CellObject* cell : board.cells) {
      const bool isSeen =
          selection.size() == 1 && selection[0]->GetPosition().IsAligned(cell->GetPosition());
      // The selected cell is asked about first, because it also lies in its own row and would
      // otherwise get the weaker colour. Every other cell gets an alpha of 0, which wipes the
      // highlight of an earlier selection.
      cell->SetBackgroundColor(IsCellSelected(*cell) ? theme.cellMainHighlight
                               : isSeen              ? theme.cellTertiaryHighlight
                                                     : theme.cellBackground.WithAlpha(0));
    }
  }
  void UpdateNumberButtons() override {}
  bool IsPaintAdded() const override { return paintAdd; }
  int ChosenStampColorIndex() const override { return 2; }

 private:
  void Note(const std::string& event, GridPosition position) {
    events.push_back(event + " " + position.ToStringHintNotation());
  }
};

}  // namespace lanternfold
