#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "play/play_test.h"
#include "support/random.h"

namespace lanternfold {

// FNV-1a over the entries of a trace: simple, and the same on every machine. With
// LANTERNFOLD_PLAY_TRACE naming a file, the entries are written there too, so that the traces of
// two builds can be compared line by line.
class TraceFingerprint {
 public:
  TraceFingerprint();

  void Add(std::string_view entry);
  std::uint64_t Value() const { return value_; }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001B3;
  std::uint64_t value_ = 0xCBF29CE484222325;
  std::ofstream copy_;
};

// A player who chooses, from a seed, among all that the puzzle scene offers: cells tapped and
// swept with any modifier, digits and notes, the pad and the tool buttons, the keys, colours,
// stamps, drawn lines, the erasers and the recycle buttons, the calculators and the clues, undo
// and redo, the app going to the background, leaving and coming back, and winning. Each visit to
// a level plays under other settings.
//
// The trace holds what a player could find out: what the board draws as each visit opens, every
// save that reaches the disk, every win, and after every undo and redo the board as a save would
// write it, with what each cell shows.
class SeededPlayTest : public PlayTest {
 public:
  struct Level {
    const char* pack;
    int index;  // From 0.
  };

 protected:
  struct Tally {
    int actions = 0;
    int undos = 0;
    int redos = 0;
    int saves = 0;
    int wins = 0;
  };

  void SetUp() override;

  // Visits the level this many times, with up to `mostActions` actions in each. Each visit goes on
  // from the save of the last, or starts afresh after a win or as "New" does over a save. Any visit
  // may end in a win, and with `lastWins` the last one does; a win is followed by a look back.
  void PlayLevel(const Level& level, std::uint64_t seed, int visits, int mostActions = 160,
                 bool lastWins = true);

  std::uint64_t Signature() const { return trace_.Value(); }
  const Tally& GetTally() const { return tally_; }

 private:
  void ChooseSettings(bool mayUseToolMode);
  void Visit(bool mayWin, int mostActions);
  void OpenLevel();
  void Leave();
  void Act();

  void TapCell();
  void SweepCells();
  void PressDigit();
  void PressKey();
  void HoldDelete();
  void ClickPad();
  void ClickTool();
  void ClickCellWithSecondButton();
  void LookBack();
  void RedoAMove() { UndoOrRedo(false); }
  void UndoOrRedo(bool undo);
  void Colour();
  void ActOnNothing();
  void DrawLines();
  void PlaceStamp();
  void Recycle();
  void WorkTheCalculators();
  void GoToBackground();
  void LeaveAndComeBack();
  void EnterSolution();

  GridPosition AnyCell();
  // A cell next to this one, or the cell itself at the edge.
  GridPosition NextTo(GridPosition cell);
  void HighlighterOfType(HighlighterType type);
  bool OneIn(int count) { return random_.Range(0, count) == 0; }

  // Traces the level's save whenever it is not what it was.
  void NoteSave();
  void TraceBoard(std::string_view event);
  // Every visible sprite, text and line of the board, where it stands on the board: the marks that
  // the rules draw from the solution, the clues, the cages, the lines and the cells alike.
  void TraceDrawnBoard();

  Random random_{1};
  TraceFingerprint trace_;
  Tally tally_;
  Level level_{};
  std::string levelName_;
  std::string lastSave_;
  bool hasSave_ = false;
  SceneObject* recycleButton_ = nullptr;
};

}  // namespace lanternfold
