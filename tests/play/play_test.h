#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "testing/puzzle_test.h"

namespace lanternfold {

// Cages of 10 in three cells, 20 in four, 42 in seven and one without a sum; sandwich clues of 35
// and 10 on the left and 0 on top; and a little killer.
inline constexpr const char* kKillerAndSandwich = R"(style:killer
variant:sandwich
variant:little_killer
cage:1,1:2,1:2,2
cage:4,1:4,2:5,2:6,2
cage:1,3:1,4:1,5:1,6:1,7:1,8:1,9
cage:hideSum:6,1:7,1
clue:1:0:35
clue:4:0:10
clue:0:3:0
clue:0:8:10:little_killer:topLeft)";

// Moves on the board, and short texts that tell what came of them. The scenes that a puzzle leaves
// for are empty.
class PlayTest : public PuzzleTest {
 protected:
  static constexpr Key kShift = Key::LeftShift;
  static constexpr Key kControl = Key::LeftControl;

  // Given from `firstGivenRow` down. The solution is
  //   123 456 789 / 456 789 123 / 789 123 456
  //   234 567 891 / 567 891 234 / 891 234 567
  //   345 678 912 / 678 912 345 / 912 345 678
  // and on the small board 123 456 / 456 123 / 234 561 / 561 234 / 345 612 / 612 345.
  static std::string SamplePuzzle(std::string_view lines = "style:classic", int size = kGridSize,
                                  int firstGivenRow = 7);

  void SetUp() override { Begin(GameID::Lanternfold); }
  void Begin(GameID edition);

  void Play(const std::string& puzzleText = SamplePuzzle());
  // Opens the same level again from its save.
  void Resume();
  void UseToolMode() { Options().controlMode = Settings::ControlMode::ToolMode; }

  static Settings& Options() { return *SettingsManager::instance; }
  static CellObject& CellAt(GridPosition cell) { return PuzzleTest::CellAt(cell.row, cell.column); }
  // Where a cell or a clue is on screen, and where the cell's top-left corner is.
  static Vec2 At(GridPosition cell);
  static Vec2 CornerOf(GridPosition cell);

  void Tap(GridPosition cell) { Click(At(cell)); }
  void Sweep(const std::vector<GridPosition>& cells);
  void Select(const std::vector<GridPosition>& cells);
  void Digit(int digit, const std::vector<Key>& whileHolding = {});
  void Enter(GridPosition cell, int digit);
  void ClickPad(int index) { ClickButton(Pad(index)); }
  void Undo() { Press(Key::Z, {kControl}); }
  void Redo() { Press(Key::Y, {kControl}); }

  // "r1c1 r1c2", in the order chosen.
  static std::string Selected();
  // All that a cell holds: "5 corner:1,-2 centre:3 colors:2;5 stamp:3/1", each part only if there.
  static std::string Content(GridPosition cell);
  // "r1c1-r1c2:3" for a centre line in colour 3, with "=" for a corner line.
  static std::vector<std::string> Lines();
  // Every cell's content and every line.
  static std::vector<std::string> WholeBoard();

 private:
  std::string puzzleText_;
};

}  // namespace lanternfold
