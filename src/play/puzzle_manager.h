#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/board_host.h"
#include "board/cells/cell_object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "hints/panel/hint_host.h"
#include "model/puzzle/puzzle_grid.h"
#include "play/calculators/calculator_host.h"
#include "play/controller/tool_state.h"
#include "play/key_commands.h"
#include "play/level_launch.h"
#include "services/fitting/content_fitter.h"
#include "services/theme/theme.h"

namespace lanternfold {

namespace entry {
enum class Press;
}  // namespace entry

// The play controller of the puzzle scene: the one partner of the cells, the buttons and the
// keyboard. It runs the level's life from start to win; the rules of play are those of its
// collaborators in controller/. Its partners know it by their own interfaces; the few members
// that are its own read the board and the clock for the tests and tools.
class PuzzleManager : public Component,
                      public BoardHost,
                      public CalculatorHost,
                      public HintHost,
                      public KeyCommands,
                      public PuzzleStyleSource,
                      public ThemeListener {
 public:
  PuzzleManager();
  ~PuzzleManager() override;

  // Leaving and pausing. While a scene change is pending, further requests are ignored.
  void SaveAndExitLevel(const std::string& scene) override;
  void GoToSettings() override;
  void PausePuzzle(bool pause) override;
  bool IsPaused() const override;

  float GetElapsedTime() const;
  int GetElapsedWholeSeconds() const override;
  std::string GetElapsedTimeString() const override;

  // The board.
  CellObject* GetCellObjectAtPos(GridPosition pos) const;  // Null off the board.
  std::vector<GridPosition> GetCurrentFogPositions() const override;
  // Placed as often as the grid is wide, rightly or not.
  bool IsDigitComplete(int digit) const override;
  // What the player has done on the board. Only once the board is built.
  PlayState& GetPlayState() const;
  // The clues' marks and the calculators' strike-outs, which undo leaves alone.
  ClueWorking& GetClueWorking() const override;

  // Selection.
  std::vector<GridPosition> GetSelectedPositions() const override;
  void ClearSelectedTiles();
  void MoveSelection(GridPosition delta, Modifiers held, MoveMark mark) override;
  void SelectAllCells(bool selectAll) override;

  // Tools.
  void OnToolSelected(Tool tool) override;
  void OnToolSelectionHeld(Tool tool) override;
  void ToggleContextButtons() override;
  void OnModifiersChanged() override { UpdateToolButtons(); }
  // With the modifier keys held now.
  Tool GetCurrentTool() const override;
  void PutDownSwitches() override;  // All three off, so that taps place the chosen number.
  void SetHighlighterIndex(int colorNumber) override;  // One beyond the palette means the first.
  void SetLineHighlighterIndex(int colorNumber) override;
  const LevelLaunch& Launch() const override { return LevelLaunch::current; }
  ToolState& Tools() override { return tools_; }
  const ToolState& Tools() const override { return tools_; }
  void OnHighlightingChanged() override { UpdateHighlights(); }
  void OnToolChanged() override { UpdateCellBorderColliders(); }

  // Entry on the selection.
  void OnNumberSelected(int number) override;
  void OnNumberSelected(int number, bool note) override;
  void OnNumberSelectedKeyPress(int digit) override;
  void OnOneNineSelected() override;
  void OnXSelected() override;
  // Chooses the colour and paints with it. A number beyond the palette does nothing.
  void OnHighlightSelected(int colorNumber) override;
  void OnStampSelected(int stampIndex) override;
  void OnEraserSelected() override;
  void ChangeSelectedNoteNotation(CellObject::NotesNotation notation) override;
  void FillInSolution() override;

  void OnGameStateChanged() override;

  // Repainting. Highlights and complete digits are worked out once, before the frame is drawn.
  void UpdateHighlights() override;
  void UpdateNumberButtons() override;

  bool CheckLevelWon() const override;
  bool IsLevelWon() const override;
  // Goes on from the end-of-level message to the series picture or the win screen.
  void ContinueAfterWin() override;

  // For the board.
  bool IsDragging() const override;
  bool IsCellSelected(const CellObject& cell) const override;
  int GetNumSelected() const override;
  void OnCellPressed(CellObject& cell) override;
  void DeselectCell(CellObject& cell) override;
  void OnCellBorderSelected(const CellObjectBorderCollider& border) override;
  void OnBackgroundTapped() override;
  void OnSandwichCluePressed(PCO_Sandwich& clue) override;
  void OnSandwichClueToggled(PCO_Sandwich& clue) override;
  void OnCellCleared(CellObject& cell) override;
  void OnCellValueChanged() override;
  bool IsPaintAdded() const override { return ContextOptions::paintAdd; }
  int ChosenStampColorIndex() const override { return ContextOptions::stampColorIndex; }

  // For the hint panel.
  const PuzzleGrid& GetPuzzle() const override { return *puzzle_; }
  bool ShowsRulesOnStartup() const override { return LevelLaunch::current.showRulesOnStartup; }
  const std::vector<std::string>& GetSmartHint() override;
  bool IsSmartHintStale() const override;
  void MakeRoomForHints(bool show, float duration) override;
  void ShowSeriesPicture() override;

  std::string PlayedStyle() const override { return puzzle_->info.style; }
  void OnThemeChanged(const Theme& theme) override;
  void OnCreated() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  struct Collaborators;

  const std::vector<CellObject*>& GetSelectedCells() const;
  void UndoMove();
  void RedoMove();
  void HighlightMistakes();
  void UpdateFog();
  void UpdateToolButtons();

  bool InitializePuzzle();
  Routine WinIfRestoredSolved();
  void OnLevelWon();
  void SaveUnlessWon();
  void OnSelectionChanged();
  void EndDragOnceLetGo();
  void RestUntilChanged();
  void WakeClocksIfDue();
  void OnClockChanged();
  void Repaint();
  // Whether the board was built, so that there is a play state to change.
  bool IsBuilt() const;
  void Erase(entry::Press press);
  void OnEraserSelectionHeld();
  void ToggleAllCellsSelected();
  void SetEraser(bool on);
  void SetXTool(bool on);
  void SetOneNineTool(bool on);
  bool IsNotes() const { return IsNoteTool(GetCurrentTool()); }
  void UpdateCellBorderColliders();
  // Puts the next state of an entry on the board.
  void ShowEntries(PlayState next);

  // Set from OnCreated on; without cells when the puzzle could not be read.
  std::shared_ptr<const PuzzleGrid> puzzle_;
  ToolState tools_;
  const std::unique_ptr<Collaborators> play_;
  bool isPaused_ = false;
  bool wasPausedInForeground_ = false;
  bool levelWon_ = false;
  double lastSavedTime_ = 0;
  double clocksDueAt_ = 0;
};

// The controller's template. It comes first in its scene: the panels read its puzzle when created.
void BuildPlayController(SceneObject& object);

}  // namespace lanternfold
