// Hands each of the player's moves to the collaborator that knows its rules, records it in the
// history, and has the board and the buttons repainted.

#include "board/cells/cell_object_border_collider.h"
#include "engine/scene/scene.h"
#include "hints/panel/hint_panel.h"
#include "play/calculators/combination_manager.h"
#include "play/controller/collaborators.h"
#include "play/controller/erasing.h"
#include "play/controller/highlights.h"
#include "play/controller/history.h"
#include "play/input_manager.h"
#include "play/play_screen.h"
#include "services/settings_manager.h"
#include "support/debug_log.h"

namespace lanternfold {
namespace {

// The two index setters use this, so a colour number outside the palette in force is stored as 1
// instead of being refused.
int OrFirstColor(int colorNumber) {
  return entry::IsInPalette(colorNumber, entry::RulesInForce()) ? colorNumber : 1;
}

// The entry rules work on grid positions, not on cell objects. The order of the selection is kept,
// and an empty selection gives an empty list.
std::vector<GridPosition> PositionsOf(const std::vector<CellObject*>& cells) {
  std::vector<GridPosition> positions;
  positions.reserve(cells.size());
  for (const CellObject* cell : cells) positions.push_back(cell->GetPosition());
  return positions;
}

}  // namespace

// The board

CellObject* PuzzleManager::GetCellObjectAtPos(GridPosition pos) const {
  return play_->board.CellAt(pos);
}

std::vector<GridPosition> PuzzleManager::GetCurrentFogPositions() const {
  return play_->board.FogPositions();
}

// Answers from the set that Repaint last worked out, so a digit placed just now does not count
// until the next Repaint.
bool PuzzleManager::IsDigitComplete(int digit) const {
  return play_->completeDigits.Contains(digit);
}

// Dereferences the state owner, which is null until the board is built. The entry methods check
// IsBuilt first for that reason.
PlayState& PuzzleManager::GetPlayState() const { return play_->board.stateOwner->state; }

bool PuzzleManager::IsBuilt() const { return play_->board.stateOwner != nullptr; }

ClueWorking& PuzzleManager::GetClueWorking() const { return play_->board.stateOwner->working; }

// The pointer

bool PuzzleManager::IsDragging() const { return play_->taps.IsDragging(); }

// The tap collaborator decides what the tap means and returns it as a CellTap. This method then
// carries out each part in a fixed order: new state, history, erasing, number, clearing.
void PuzzleManager::OnCellPressed(CellObject& cell) {
  if (!IsToolMode()) tools_.currentlySelectedNumber = kNoNumber;
  CellTap tap = play_->taps.OnCellSelected(cell, GetPlayState(), *puzzle_, entry::RulesInForce(),
                                           InputManager::HeldModifiers());
  Selection& selection = play_->selection;
  // The new state goes on the board before the move is recorded, because the history takes the
  // move from the board.
  if (tap.next) ShowEntries(std::move(*tap.next));
  if (tap.isMove) OnGameStateChanged();
  if (tap.erases) {
    // Erasing and number entry both act on the selection, so the tapped cell has to join it first.
    selection.Add(cell);
    OnEraserSelected();
  }
  if (tap.number) {
    selection.Add(cell);
    // With another cell already selected the count is now above one, so this overload enters the
    // number as a note.
    OnNumberSelected(*tap.number);
    selection.anchor = &cell;
  }
  // Clearing waits until the entries above have read the selection.
  if (tap.clearsSelection) selection.Clear();
  OnSelectionChanged();
}

void PuzzleManager::OnCellBorderSelected(const CellObjectBorderCollider& border) {
  // Borders take part in line drawing only while lines do not run through the cell centres.
  if (!tools_.IsDrawingLines(GetCurrentTool()) || ContextOptions::lineCenter) return;
  ClearSelectedTiles();
  play_->lines.DrawLine(border.GetPoint());
}

void PuzzleManager::OnBackgroundTapped() {
  if (!IsToolMode()) tools_.currentlySelectedNumber = kNoNumber;
  ClearSelectedTiles();
}

void PuzzleManager::OnSandwichCluePressed(PCO_Sandwich& clue) {
  if (auto* calculator = Find<SandwichCombinationContainer>()) calculator->OnCluePressed(clue);
}

void PuzzleManager::OnSandwichClueToggled(PCO_Sandwich& clue) {
  if (auto* calculator = Find<SandwichCombinationContainer>()) calculator->OnClueToggled(clue);
}

void PuzzleManager::OnCellCleared(CellObject& cell) {
  if (!IsBuilt()) return;
  std::optional<PlayState> next =
      entry::ClearCell(GetPlayState(), *puzzle_, cell.GetPosition(), entry::RulesInForce());
  // No new state means there was nothing to clear, and then no move is recorded.
  if (!next) return;
  ShowEntries(std::move(*next));
  OnGameStateChanged();
  UpdateNumberButtons();
}

// Selection

const std::vector<CellObject*>& PuzzleManager::GetSelectedCells() const {
  return play_->selection.Cells();
}

bool PuzzleManager::IsCellSelected(const CellObject& cell) const {
  return play_->selection.Contains(cell);
}

std::vector<GridPosition> PuzzleManager::GetSelectedPositions() const {
  return PositionsOf(GetSelectedCells());
}

int PuzzleManager::GetNumSelected() const { return play_->selection.Count(); }

void PuzzleManager::DeselectCell(CellObject& cell) {
  // A cell that is one of several selected stays selected; only a selection of just this cell is
  // dropped.
  if (GetNumSelected() == 1 && IsCellSelected(cell)) ClearSelectedTiles();
}

void PuzzleManager::ClearSelectedTiles() {
  play_->selection.Clear();
  OnSelectionChanged();
}

// Moves the anchor by delta, selects the cell there and optionally marks it. With one cell
// selected and Shift held, a step without a mark leaves two cells selected; the same step with
// MoveMark::X leaves just the new cell selected and toggles its X. The anchor must be set even
// while the selection is empty, as the first press selects it.
void PuzzleManager::MoveSelection(GridPosition delta, Modifiers held, MoveMark mark) {
  Selection& selection = play_->selection;
  const bool marks = mark != MoveMark::None;
  const bool extends = held.control || held.shift || tools_.multipleSelection;
  // The first press only shows where the anchor is.
  if (marks || !selection.IsEmpty()) {
    selection.anchor = &play_->board.CellAfter(*selection.anchor, delta);
  }
  // A marking step clears the selection even when it would otherwise extend, so that the mark
  // lands on one cell. Clear must leave the anchor in place, since the next line reads it.
  if (marks || !extends) selection.Clear();
  selection.Add(*selection.anchor);
  OnSelectionChanged();

  switch (mark) {
    case MoveMark::OneNine:
      return OnOneNineSelected();
    case MoveMark::X:
      return OnXSelected();
    case MoveMark::Color:
      return OnHighlightSelected(tools_.highlighterIndex);
    case MoveMark::None:
      return;
  }
}

void PuzzleManager::SelectAllCells(bool selectAll) {
  // This also flags the selection as changed. The cells added below need no second notice, because
  // the flags are acted on later, in Repaint, when the selection is complete.
  ClearSelectedTiles();
  if (selectAll) {
    for (CellObject* cell : play_->board.cells) play_->selection.Add(*cell);
  } else {
    tools_.highlightCurrentlySelectedNumber = false;
  }
}

void PuzzleManager::ToggleAllCellsSelected() {
  DebugLog("toggle all");
  // On a board of 81 cells, 80 selected gives true and selects the rest; 81 selected gives false
  // and clears them, and multiple selection goes off with them.
  tools_.multipleSelection = GetNumSelected() < std::ssize(play_->board.cells);
  SelectAllCells(tools_.multipleSelection);
  UpdateToolButtons();
}

// Tools

Tool PuzzleManager::GetCurrentTool() const {
  // The modifier keys are read at each call, so the answer can change between two calls without
  // any tool being chosen.
  return tools_.InEffect(InputManager::HeldModifiers());
}

// Undo, redo and the recycling tools act at once and leave the chosen tool as it was. Only the
// default case changes the tool.
void PuzzleManager::OnToolSelected(Tool tool) {
  switch (tool) {
    case Tool::UndoTool:
      return UndoMove();
    case Tool::RedoTool:
      return RedoMove();
    case Tool::RecycleTool:
      return;
    case Tool::RecycleNotes:
    case Tool::RecycleHighlights:
    case Tool::RecycleXs:
    case Tool::RecycleAll:
      if (!IsBuilt()) return;
      // The four kinds share this path; the tool passed on tells Recycle what to remove.
      ShowEntries(entry::Recycle(GetPlayState(), *puzzle_, tool, entry::RulesInForce()));
      return OnGameStateChanged();
    default:
      tools_.Select(tool, SettingsManager::instance->controlMode);
      UpdateToolButtons();
      UpdateHighlights();
  }
}

void PuzzleManager::OnToolSelectionHeld(Tool tool) {
  if (tool == Tool::MultipleSelection) ToggleAllCellsSelected();
  if (tool == Tool::Eraser) OnEraserSelectionHeld();
}

void PuzzleManager::ToggleContextButtons() {
  tools_.StepOption(GetCurrentTool());
  UpdateToolButtons();
}

void PuzzleManager::SetEraser(bool on) {
  tools_.eraser = on;
  UpdateToolButtons();
}

void PuzzleManager::SetXTool(bool on) {
  tools_.xTool = on;
  UpdateToolButtons();
}

void PuzzleManager::SetOneNineTool(bool on) {
  tools_.oneNineNote = on;
  UpdateToolButtons();
}

void PuzzleManager::PutDownSwitches() {
  SetEraser(false);
  SetXTool(false);
  SetOneNineTool(false);
}

void PuzzleManager::SetHighlighterIndex(int colorNumber) {
  tools_.highlighterIndex = OrFirstColor(colorNumber);
  UpdateToolButtons();
}

void PuzzleManager::SetLineHighlighterIndex(int colorNumber) {
  tools_.lineHighlighterIndex = OrFirstColor(colorNumber);
}

// Entry

void PuzzleManager::OnNumberSelected(int number) {
  // With several cells selected a number becomes a note even under a digit tool. One selected cell
  // takes a digit unless a note tool is in effect.
  OnNumberSelected(number, GetNumSelected() > 1 || IsNotes());
}

void PuzzleManager::OnNumberSelected(int number, bool note) {
  // Comes before the checks below, so the number is highlighted even when nothing can be entered.
  tools_.highlightCurrentlySelectedNumber = true;
  UpdateHighlights();
  if (!IsBuilt()) return;
  std::optional<PlayState> next = entry::EnterNumber(
      GetPlayState(), *puzzle_, PositionsOf(GetSelectedCells()), number, note,
      entry::HandOf(tools_, InputManager::HeldModifiers()), entry::RulesInForce());
  if (!next) return;
  ShowEntries(std::move(*next));
  OnGameStateChanged();
  // The win is checked last, once the board shows the entry and the history holds it.
  if (CheckLevelWon()) OnLevelWon();
}

void PuzzleManager::OnNumberSelectedKeyPress(int digit) {
  OnNumberSelected(tools_.Signed(digit, GetCurrentTool()));
}

void PuzzleManager::OnOneNineSelected() {
  if (!IsBuilt()) return;
  ShowEntries(entry::ToggleOneNine(GetPlayState(), *puzzle_, PositionsOf(GetSelectedCells()),
                                   entry::RulesInForce()));
  OnGameStateChanged();
}

void PuzzleManager::OnXSelected() {
  if (!IsBuilt()) return;
  ShowEntries(entry::ToggleX(GetPlayState(), *puzzle_, PositionsOf(GetSelectedCells())));
  OnGameStateChanged();
}

void PuzzleManager::OnHighlightSelected(int colorNumber) {
  // Read once, so that the palette check and the painting go by the same rules.
  const EntryRules rules = entry::RulesInForce();
  if (!IsBuilt() || !entry::IsInPalette(colorNumber, rules)) return;
  // The colour stays chosen for later even if no cell is selected to be painted now.
  SetHighlighterIndex(colorNumber);
  ShowEntries(entry::ToggleColor(GetPlayState(), *puzzle_, PositionsOf(GetSelectedCells()),
                                 colorNumber, rules));
  OnGameStateChanged();
}

void PuzzleManager::OnStampSelected(int stampIndex) {
  if (!IsBuilt()) return;
  ShowEntries(entry::ToggleStamp(GetPlayState(), *puzzle_, PositionsOf(GetSelectedCells()),
                                 stampIndex, entry::RulesInForce()));
  OnGameStateChanged();
}

void PuzzleManager::OnEraserSelected() { Erase(entry::Press::Tap); }

void PuzzleManager::OnEraserSelectionHeld() { Erase(entry::Press::Hold); }

void PuzzleManager::Erase(entry::Press press) {
  if (!IsBuilt()) return;
  entry::Erased erased =
      entry::Erase(GetPlayState(), *puzzle_, PositionsOf(GetSelectedCells()), press,
                   entry::HandOf(tools_, InputManager::HeldModifiers()), entry::RulesInForce());
  ShowEntries(std::move(erased.next));
  // A press that removed nothing adds no step to the history.
  if (erased.removedAny) OnGameStateChanged();
}

// Puts a state on the board without recording it. A caller whose change is a move follows up with
// OnGameStateChanged.
void PuzzleManager::ShowEntries(PlayState next) {
  if (play_->board.Show(std::move(next))) OnCellValueChanged();
}

void PuzzleManager::ChangeSelectedNoteNotation(CellObject::NotesNotation notation) {
  if (!IsBuilt()) return;
  ShowEntries(
      entry::SetNotation(GetPlayState(), *puzzle_, PositionsOf(GetSelectedCells()), notation));
}

void PuzzleManager::FillInSolution() {
  // Set before the win check below, so that it already holds when OnLevelWon runs.
  LevelLaunch::current.solutionFilledIn = true;
  if (IsBuilt())
    ShowEntries(entry::FillInSolution(GetPlayState(), *puzzle_, entry::RulesInForce()));
  OnGameStateChanged();
  if (CheckLevelWon()) OnLevelWon();
}

// History

void PuzzleManager::OnGameStateChanged() {
  history::RecordMove(play_->board);
  UpdateFog();
}

void PuzzleManager::UndoMove() {
  history::Undo(play_->board);
  UpdateFog();
}

void PuzzleManager::RedoMove() {
  history::Redo(play_->board);
  UpdateFog();
}

// Repainting

void PuzzleManager::OnCellValueChanged() {
  // The hint is marked stale before the panel is told, so a panel that asks during the call gets
  // the current answer.
  SmartHints::MarkStale();
  if (auto* hints = Find<HintPanel>()) hints->OnPuzzleChanged();
  UpdateNumberButtons();
  UpdateHighlights();
}

void PuzzleManager::OnSelectionChanged() {
  play_->stale.selection = true;
  UpdateHighlights();
}

// Sets a flag and wakes the component; Repaint does the painting. Several calls before one Repaint
// therefore cost a single painting.
void PuzzleManager::UpdateHighlights() {
  play_->stale.highlights = true;
  Wake();
}

void PuzzleManager::UpdateNumberButtons() {
  play_->stale.digits = true;
  Wake();
}
void PuzzleManager::HighlightMistakes() { PaintMistakes(play_->board); }

void PuzzleManager::UpdateFog() {
  // A true result from PaintFog is treated like a changed value, so hints and number buttons are
  // refreshed too. Highlights are refreshed in either case.
  if (PaintFog(play_->board)) OnCellValueChanged();
  UpdateHighlights();
}

void PuzzleManager::UpdateToolButtons() {
  Broadcast(&ControlsListener::OnControlsChanged);
  UpdateCellBorderColliders();
}

// The colliders depend on the tool, the highlighter type and the line option, so this has to run
// after a change to any of them.
void PuzzleManager::UpdateCellBorderColliders() {
  const Tool tool = GetCurrentTool();
  for (CellObject* cell : play_->board.cells) {
    cell->UpdateBorderColliders(tool, tools_.highlighterType, ContextOptions::lineCenter);
  }
}

void PuzzleManager::Repaint() {
  // The flags are taken and cleared before the work starts, so one raised during the painting is
  // kept for the next Repaint.
  const auto stale = std::exchange(play_->stale, {});
  if (stale.highlights) {
    PaintHighlights(play_->board, play_->selection, tools_);
    HighlightMistakes();
  }
  if (stale.digits) {
    // Stored before the broadcast, so that listeners calling IsDigitComplete get the new set.
    play_->completeDigits = play_->board.CompleteDigits();
    Broadcast(&ControlsListener::OnControlsChanged);
  }
  if (!stale.selection && !stale.digits) return;
  // A digit can lift the fog from the selected cage.
  if (auto* calculator = Find<KillerCombinationContainer>()) {
    // A changed selection takes precedence: if both flags are set, OnCellSelected runs and
    // ShowSelection does not.
    stale.selection ? calculator->OnCellSelected() : calculator->ShowSelection();
  }
}

}  // namespace lanternfold
