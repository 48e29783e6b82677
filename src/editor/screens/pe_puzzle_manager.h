#pragma once

#include <functional>
#include <optional>
#include <string>

#include "editor/screens/board/editor_board.h"
#include "editor/screens/editing/pe_tool.h"
#include "editor/screens/editing/transforms.h"
#include "engine/scene/quit_guard.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/text_field.h"
#include "services/unsaved_work.h"

namespace lanternfold {

// The puzzle editor: it holds the grid being edited, applies the tools to it, and loads and saves
// the levels of the open project. Its object carries the board. Without `allowEdit` it is a display
// for other screens, which starts empty and needs none of the controls.
//
// Nothing reaches the disk before one of the three saving operations. Until then the way back,
// another level, Clear all and closing the window ask whether to save; ending the editor where
// nobody can be asked keeps the changes as a level of their own (kept_edits.h).
class PE_PuzzleManager : public Component, public UnsavedWork, public QuitGuard {
 public:
  using PE_Tool = lanternfold::PE_Tool;

  static constexpr const char* kFirstLevelName = "temp";
  // The level that the editor, the generator, the analyser and the generated list work on.
  static inline std::string LEVEL_NAME = kFirstLevelName;

  // The open level as last saved; nothing when its file cannot be read.
  static std::optional<PE_PuzzleGrid> GetCurrentPuzzle();

  // Replaces the grid, and drops the line and the cage in progress.
  void PopulateBoard(PE_PuzzleGrid grid);
  PE_PuzzleCell& CellAt(GridPosition position) const { return board_->CellAt(position); }

  void SetTool(PE_Tool tool);
  void OnCellSelected(const PE_PuzzleCell& cell);

  void MirrorVertical() { Transform(BoardTransform::MirrorVertical); }
  void MirrorHorizontal() { Transform(BoardTransform::MirrorHorizontal); }
  void RotateClockwise() { Transform(BoardTransform::RotateClockwise); }
  void RotateCounterClockwise() { Transform(BoardTransform::RotateCounterClockwise); }
  // The level's name, the fields and the files stay.
  void ResetGrid();

  // These take their value from the control of the same name. A level's name becomes the open
  // level's only once its file is written; until then SetLevelName only checks it.
  void SetLevelName();
  // Tells at once why a name being typed could never be saved.
  void CheckLevelName();
  void SetSum();
  void SetGameStyle();
  void LoadLevelFromDropdown();

  // Each checks the name and the board before anything is written, tells in `guidance` why it
  // writes nothing, and asks before it replaces another puzzle. Save keeps a board that cannot be
  // played yet, and says so; Play refuses it.
  void SaveLevel() { Save(AfterSave::Stay); }
  void SaveDirectAndPlay() { Save(AfterSave::Play); }
  void SaveAndGenerate() { Save(AfterSave::Generate); }

  // True when saving would write other than what was last loaded or saved. A display never has any.
  bool HasUnsavedChanges() const override;
  void SaveChanges(std::function<void()> leave) override { Save(AfterSave::Stay, leave); }
  bool HoldsQuit() override;

  void OnCreated() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationQuit() override;

  bool allowEdit = true;
  PE_PuzzleGrid puzzle;
  PE_Tool currentTool = PE_Tool::Zero;
  TextField* levelNameField = nullptr;
  TextField* sumField = nullptr;
  Dropdown* levelLoadDropdown = nullptr;
  Dropdown* gameStyleDropdown = nullptr;
  Text* guidance = nullptr;  // How to use the tool, or how the last operation went.

 private:
  void InitializeGrid();
  void UpdateGrid() { isBoardStale_ = true; }
  void Transform(BoardTransform transform) { PopulateBoard(Transformed(puzzle, transform)); }
  void ShowLevel(PE_PuzzleGrid grid);
  void OpenLevel(const std::string& level);
  // Runs `change` at once, or once the author has answered the question about unsaved changes.
  void AfterAsking(const std::function<void()>& change);
  // Names the changes kept of the open level, if any.
  void OfferKeptEdits();
  void PopulateLevelLoadDropdown();
  void Fail(std::string reason);
  // The sum as the files take it: the field's text when it is a whole number, else the text that
  // was accepted last.
  std::string SumText() const;
  void KeepAsSaved();

  enum class AfterSave { Stay, Play, Generate };
  enum class Replacing { Nothing, SavedPuzzle };
  // `afterWrite` runs once the level's file is written, when the author stays.
  void Save(AfterSave next, const std::function<void()>& afterWrite = {});
  void Write(const std::string& name, AfterSave next, Replacing replacing,
             const std::function<void()>& afterWrite);

  void DrawLine(GridPosition position);
  void SaveLine();
  void EraseLine(GridPosition position);
  void DrawCage(GridPosition position);
  void SaveCage();
  void EraseCage(GridPosition position);
  bool IsPositionInACage(GridPosition position) const;

  std::optional<EditorBoard> board_;
  bool isBoardStale_ = false;
  Line currentLine_;
  Cage currentCage_;
  // The level that the editor was opened on, when its file could not be read. The empty board that
  // stands in for it must not replace that file.
  std::string unreadableLevel_;
  // The partial puzzle file that the board and the sum field would write, as it was when the level
  // was last loaded or saved.
  std::string savedText_;
  // The sum field's last text that was a whole number, or empty.
  std::string acceptedSum_;
  bool showsNameRefusal_ = false;
  // The author chose to quit without saving, so nothing is kept.
  bool dropsChanges_ = false;
};

}  // namespace lanternfold
