/*
 * Opens puzzles in the real scene for tests, finds their parts and wins them. OpenPuzzle and
 * OpenShippedLevel fill the statics that hand a level over before they call Open; Manager, CellAt
 * and ButtonAt need the scene to be open.
 */
#include "testing/puzzle_test.h"

#include <sstream>

#include "play/screen/panels/pui_button_container.h"
#include "progress/level_manager.h"
#include "services/game_manager.h"

namespace lanternfold {

std::string PuzzleTest::PuzzleText(std::string_view lines, int size) {
  return PuzzleText(lines, size, [](GridPosition at) { return (at.row + at.column) % 2 == 1; });
}

std::string PuzzleTest::PuzzleText(std::string_view lines, int size,
                                   const std::function<bool(GridPosition)>& isGiven) {
  constexpr int kBoxWidth = 3;
  const int boxHeight = size / kBoxWidth;
  std::ostringstream text;
  text << lines << '\n' << std::boolalpha;
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      // Shifts by three for each row within a box and by one more for each band of boxes, which
      // keeps rows, columns and boxes free of repeats. Counted from 0, row 3 of size 9 starts with
      // (9 + 1) % 9 + 1 = 2, and so does row 2 of size 6.
      const int digit = (row * kBoxWidth + row / boxHeight + column) % size + 1;
      text << "cell:" << row + 1 << ':' << column + 1 << ':' << digit << ':'
           << isGiven({row + 1, column + 1}) << '\n';
    }
  }
  return text.str();
}

void PuzzleTest::OpenPuzzle(const std::string& text) {
  const std::string pack = "classic";
  // Makes the path that of a listed pack. LoadText looks in texts before the packaged files, so
  // this text is found under it.
  const auto isListed = [&pack](std::string_view id) { return id == pack; };
  platform
      .texts[PuzzleGrid::GetFilePath(kLevelName, GameManager::instance->gameID, pack, isListed)] =
      text;
  LevelSelect::loadLevelSelectID = LevelSelect::CURRENT_LEVEL_SELECT_ID = pack;
  LevelLaunch::current.levelName = kLevelName;
  Open("Puzzle");
}

void PuzzleTest::OpenShippedLevel(const std::string& packId, size_t index) {
  const LevelInfo& level = LevelManager::instance->GetLevelInfos(packId).at(index);
  LevelSelect::loadLevelSelectID = LevelSelect::CURRENT_LEVEL_SELECT_ID = packId;
  LevelLaunch::current.levelName = level.levelName;
  LevelLaunch::current.levelTitle = level.title;
  LevelLaunch::current.levelAuthor = level.author;
  LevelLaunch::current.levelSubTitle = level.subTitle;
  LevelLaunch::current.difficulty = level.difficulty;
  LevelLaunch::current.goldMedalTime = level.goldTime;
  LevelLaunch::current.silverMedalTime = level.silverTime;
  Open("Puzzle");
}

PuzzleManager& PuzzleTest::Manager() {
  auto* manager = Find<PuzzleManager>();
  if (!manager) throw std::logic_error("No puzzle is open");
  return *manager;
}

CellObject& PuzzleTest::CellAt(int row, int column) {
  CellObject* cell = Manager().GetCellObjectAtPos({row, column});
  if (!cell) throw std::out_of_range("The board has no such cell");
  return *cell;
}

SceneObject& PuzzleTest::ButtonAt(ButtonSlot slot) {
  return Find<PUI_ButtonContainer>()->ButtonAt(slot);
}

void PuzzleTest::Win() {
  CellObject* last = nullptr;
  for (CellObject* cell : FindAll<CellObject>()) {
    if (cell->IsValueCorrect()) continue;
    // Here last stays one wrong cell behind: with wrong cells A, B and C, reaching B sets A and
    // reaching C sets B, which leaves C for the click.
    if (last) last->SetValue(last->GetCell().value);
    last = cell;
  }
  // Stops Win alone when nothing is left to fill; the test that called it runs on.
  ASSERT_NE(last, nullptr);
  Manager().ClearSelectedTiles();
  Click(last->Object());
  Press(Key::Digit0 + last->GetCell().value);
}

}  // namespace lanternfold
