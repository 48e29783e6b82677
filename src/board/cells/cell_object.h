#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_host.h"
#include "board/tool.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "model/play/play_state.h"
#include "model/puzzle/puzzle_grid.h"
#include "services/theme/theme.h"

namespace lanternfold {

class BoxCollider;
class CellCageObject;
class CellPlate;
class CellStamp;
class Drawable;
class MarkedLine;
class Routine;
class Text;

// One cell of the board: what the player put in it, how that looks, and its undo history.
class CellObject : public Component, public ThemeListener {
 public:
  using NotesNotation = lanternfold::NotesNotation;

  // The pieces that the template wires up.
  struct Views {
    CellPlate* sr = nullptr;
    CellPlate* selectionHighlightSR = nullptr;
    CellStamp* stampSR = nullptr;
    Drawable* fogSR = nullptr;
    Drawable* outlineSR = nullptr;
    Text* valueText = nullptr;
    Text* notesText = nullptr;
    Text* secondaryNotesText = nullptr;
    BoxCollider* boxCollider = nullptr;
  };

  // The creator sets these before Initialize. They outlive the cell. What the player put in the
  // cell is `playState->cells[stateIndex]`.
  BoardHost* manager = nullptr;
  const PuzzleGrid* puzzle = nullptr;
  PlayState* playState = nullptr;
  std::size_t stateIndex = 0;

  Views views;
  Cell cell;
  const Cage* cage = nullptr;

  void Initialize(const Cell& c);
  // A cell around this one, whose right digit lifts the fog here.
  void AddNeighbor(CellObject& neighbor) { neighbors_.push_back(&neighbor); }
  void SetupCageObject(const Cage& ownCage);
  void UpdateVisuals();

  // The digit; 0 is none. A given that shows its digit changes only with `overrideValue`.
  void SetValue(int n, bool overrideValue = false);
  int GetValue() const { return Own().value; }
  bool IsValueCorrect() const { return Own().value == cell.value; }
  bool IsGiven() const { return cell.isGiven; }
  const Cell& GetCell() const { return cell; }
  GridPosition GetPosition() const { return cell.position; }

  // Notes. An entry is a digit, or minus a digit for one that is ruled out; `n` may also be
  // kOneNineNote, the board's lowest and highest digit together. Double notation keeps corner notes
  // in the primary list and centre notes in the secondary one; single notation keeps all in the
  // primary list.
  void AddNote(int n);
  void RemoveNote(int n, bool removeFromBoth = false);
  void SetNotesNotation(NotesNotation notation);
  // The kind of note that the cell takes next, and under single notation the kind it shows.
  NotesNotation NotesType() const { return Own().notation; }
  bool ContainsNote(int n, bool matchNotationType = false) const;
  bool ContainsCornerNote(int n) const;
  bool ContainsCenterNote(int n) const;
  // The board's highest digit (PuzzleGrid::GetHighestDigit): the second digit of kOneNineNote.
  int HighestDigit() const;
  int GetCornerNoteCount() const;
  int GetCenterNoteCount() const;
  int GetNumNotes() const { return static_cast<int>(Own().notes.size()); }
  int GetNumSecondaryNotes() const { return static_cast<int>(Own().secondaryNotes.size()); }
  const std::vector<int>& GetNotes() const { return Own().notes; }
  const std::vector<int>& GetSecondaryNotes() const { return Own().secondaryNotes; }
  void ClearNotes();
  void ClearCenterNotes();

  // Colour marks, numbered from 1 in ThemeManager::GetHighlightColors. A negative index removes
  // that mark, 0 removes all, and one beyond the palette is ignored.
  void SetHighlight(int index, bool overrideAdd = false);
  void SetHighlight(std::string_view indicesString);
  bool ContainsHighlight(Color c) const;
  std::string GetHighlightIndices() const;  // "2;5", or "0" without marks.
  const std::vector<int>& GetHighlights() const { return Own().highlights; }
  int GetNumHighlights() const { return static_cast<int>(Own().highlights.size()); }

  // The stamp; 0 is none, and an unknown one is ignored. A negative colour is the host's choice.
  void SetStamp(int stampIndex, bool toggle, int stampColorIndex = -1);
  int GetStampIndex() const { return Own().stampIndex; }
  int GetStampColorIndex() const { return Own().stampColorIndex; }
  void SetBackgroundX(bool x);
  bool IsBackgroundX() const;
  // Whether the X setting lets a stamp show on the cell as it stands.
  bool CanShowStamp() const;

  // Removes the notes, the digit and the colour marks.
  void Clear();
  // Removes what `tool` writes. True when there was something.
  bool Delete(Tool tool);

  // The colour of selection and highlighting, which the cell eases towards. Clear shows none.
  void SetBackgroundColor(Color c);
  Color GetBackgroundColor() const { return backgroundColor_; }
  void SetError(bool isError);
  bool IsError() const { return errorState_; }
  Color GetCellColor() const;
  Color GetGoalColor() const;
  // The puzzle, when given, may change the colour of fortress and moat cells.
  static Color GetColorFromString(std::string_view color, const PuzzleGrid* puzzle = nullptr);
  static Color GetColorFromCloneIndex(int cloneIndex);

  // A wide line drawn through the cell, under its digit and notes. It tells the cell whenever its
  // looks change.
  void AddLineUnder(MarkedLine& line);

  // The selection's colour eases to the goal over the frames to come, and the rim and the inks
  // follow what lies under them. Whatever changes any of that calls this; once the colour has
  // arrived, the cell costs a frame nothing.
  void EaseColors();
  bool IsEasing() const { return easing_ == Easing::Moving; }

  void SetFog(bool isFog);
  bool IsStartingFog() const { return isFog_; }
  bool IsCoveredByFog() const;
  // Whether the cell shows fog: as it was covered when UpdateFog last ran.
  bool ShowsFog() const { return isCurrentFog_; }
  // Shows the fog as the play state has it now. The givens' digits are settled before.
  void UpdateFog();

  // The side of the square that takes presses; less than 1 lets a drag pass between two cells.
  void SetColliderSize(float side);
  void AddBorderCollider(CellObjectBorderCollider& borderCollider);
  void UpdateBorderColliders(Tool tool, HighlighterType highlighterType, bool lineCenter);

  // Everything that the player put in the cell.
  const CellEntries& Entries() const { return Own(); }
  // Shows the entries of a move from the history.
  void Load(const CellEntries& entries);

  void OnThemeChanged(const Theme& theme) override;
  void Start() override;
  void OnPointerDown() override;
  void OnPointerEnter() override;
  void OnPointerOver() override;

 private:
  CellEntries& Own() { return playState->cells[stateIndex]; }
  const CellEntries& Own() const { return playState->cells[stateIndex]; }
  CellRules Rules() const;
  bool ShowsGiven() const { return Own().ShowsGiven(Rules()); }
  // Whether there was something to remove; empty for a tool that writes nothing.
  std::optional<bool> RemoveLayer(Tool tool);

  bool ShowsPrimaryListInCenter() const { return Own().ShowsPrimaryListInCenter(Rules()); }

  void UpdateNoteTexts();
  bool HasCornerLabel() const;  // A cage's sum or a corner text.
  void UpdateStamp();
  void UpdateHighlightColors();
  // Gives the texts inks that read on everything drawn under them.
  void UpdateInks();
  std::vector<Color> TextGrounds() const;
  void FindCoatStacks();
  std::vector<Color> CoatsOfLinesUnder();
  bool HasOwnColor() const;
  Color StyleColor() const;
  Routine Ease();
  // One frame of the easing. False once the colour has arrived.
  bool StepTowardsGoal();

  // Before the start the cell has nothing to ease.
  enum class Easing { NotStarted, Settled, Moving };
  Easing easing_ = Easing::NotStarted;
  // Whether the cell showed its right digit when its colours were last chosen: a fog cell around
  // it is uncovered by that.
  bool liftsFog_ = false;
  Color backgroundColor_ = kWhite;
  Color styleColor_;  // Kept, because every step of the easing asks for it.
  Color inkGoal_;     // The selection's colour for which the inks were chosen.
  Color negativeInk_;
  std::vector<Handle<MarkedLine>> linesUnder_;
  // The lines that lie over one another somewhere under the cell's texts, in the order drawn, and
  // the colour that each such stack lays over the cell. Found again once the lines change.
  std::optional<std::vector<std::vector<std::size_t>>> coatStacks_;
  std::vector<Color> coats_;
  // What the inks were last chosen for.
  struct InkedFor {
    std::vector<Color> grounds;
    std::array<Color, 4> inks;
    bool isInGivenInk = false;
    const CellCageObject* cagePiece = nullptr;

    friend bool operator==(const InkedFor&, const InkedFor&) = default;
  };
  InkedFor inkedFor_;
  int highestDigit_ = kMaxDigit;  // Kept, because every change of notes asks for it.
  bool errorState_ = false;
  bool isFog_ = false;
  bool isCurrentFog_ = false;
  double selectTime_ = -1;  // Of a press that found this cell the only one selected.

  std::vector<CellObject*> neighbors_;
  std::vector<CellObjectBorderCollider*> borderColliders_;
  CellCageObject* cagePiece_ = nullptr;
};

// The template of a cell.
void CellObjectPrefab(SceneObject& root);

}  // namespace lanternfold
