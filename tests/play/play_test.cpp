/*
 * Turns moves given as cells and digits into pointer and key input on the open puzzle, and reads
 * the result back as short texts that a test can compare. Begin boots the game and registers blank
 * scenes before anything is opened. Play keeps the puzzle's text, and Resume opens that same text
 * again with the load flag set, so it needs an earlier Play.
 */
#include "play/play_test.h"

#include <algorithm>

#include "board/board_geometry.h"
#include "engine/stage.h"
#include "play/controller/line_drawing.h"

namespace lanternfold {
namespace {

void Append(std::string& text, const std::string& part, const char* separator = " ") {
  text += (text.empty() ? "" : separator) + part;
}

std::string Listed(std::vector<int> notes) {
  std::ranges::sort(notes);
  std::string text;
  for (int note : notes) Append(text, std::to_string(note), ",");
  return text;
}

// Cell centres are in the board's own space. The parent of whichever cell object is found supplies
// the way to world space, so this works only while a puzzle is open.
Vec2 OnBoard(Vec2 point) { return Find<CellObject>()->Object().Parent()->ToWorld().Map(point); }

}  // namespace

void PlayTest::Begin(GameID edition) {
  Boot(edition);
  for (const char* scene : {"LevelSelectNew", "Settings", "MainMenu"}) {
    GetStage().AddScene(scene, [](SceneObject&) {});
  }
}

std::string PlayTest::SamplePuzzle(std::string_view lines, int size, int firstGivenRow) {
  return PuzzleText(lines, size, [&](GridPosition at) { return at.row >= firstGivenRow; });
}

void PlayTest::Play(const std::string& puzzleText) {
  puzzleText_ = puzzleText;
  LevelLaunch::current.levelTitle = "Sample";
  OpenPuzzle(puzzleText);
}

void PlayTest::Resume() {
  LevelLaunch::current.loadLevel = true;
  Play(puzzleText_);
}

Vec2 PlayTest::At(GridPosition cell) { return OnBoard(CellCentre(cell)); }
Vec2 PlayTest::CornerOf(GridPosition cell) { return OnBoard(CellCentre(cell) + Vec2{-0.5f, 0.5f}); }

void PlayTest::Sweep(const std::vector<GridPosition>& cells) {
  std::vector<Vec2> path;
  path.reserve(cells.size());
  for (GridPosition cell : cells) path.push_back(At(cell));
  Drag(path);
}

void PlayTest::Select(const std::vector<GridPosition>& cells) {
  Manager().ClearSelectedTiles();
  // Control stays down over all the taps so that the cells gather in one selection. It must be up
  // again before Enter types its digit, since a digit pressed with control goes in as a centre
  // note.
  KeyDown(kControl);
  for (GridPosition cell : cells) Tap(cell);
  KeyUp(kControl);
}

void PlayTest::Digit(int digit, const std::vector<Key>& whileHolding) {
  Press(Key::Digit0 + digit, whileHolding);
}

void PlayTest::Enter(GridPosition cell, int digit) {
  Select({cell});
  Digit(digit);
}

std::string PlayTest::Selected() {
  std::string text;
  for (const GridPosition selected : Manager().GetSelectedPositions()) {
    Append(text, selected.ToStringHintNotation());
  }
  return text;
}

std::string PlayTest::Content(GridPosition position) {
  const CellObject& cell = CellAt(position);
  std::string text = cell.GetValue() > 0 ? std::to_string(cell.GetValue()) : "";
  // Under single notation the one list may be of either kind.
  if (cell.GetCornerNoteCount() > 0) Append(text, "corner:" + Listed(cell.GetNotes()));
  if (cell.GetCenterNoteCount() > 0) {
    // Without secondary notes, a cell that counts centre notes keeps them in its main list: a lone
    // 3 there still reads "centre:3".
    const bool ownList = cell.GetNumSecondaryNotes() > 0;
    Append(text, "centre:" + Listed(ownList ? cell.GetSecondaryNotes() : cell.GetNotes()));
  }
  if (cell.GetNumHighlights() > 0) Append(text, "colors:" + cell.GetHighlightIndices());
  if (cell.GetStampIndex() > 0) {
    Append(text, "stamp:" + std::to_string(cell.GetStampIndex()) + "/" +
                     std::to_string(cell.GetStampColorIndex()));
  }
  return text;
}

std::vector<std::string> PlayTest::Lines() {
  std::vector<std::string> lines;
  for (const Line& line : Manager().GetPlayState().drawnLines) {
    lines.push_back(line.GetStartingPosition().ToStringHintNotation() + (line.onEdge ? "=" : "-") +
                    line.GetEndingPosition().ToStringHintNotation() + ":" +
                    std::to_string(DrawnLineColorNumber(line)));
  }
  // The sort is by text, so drawing order does not matter and "r10c1=r10c2:7" comes before
  // "r5c7-r6c8:7".
  std::ranges::sort(lines);
  return lines;
}

std::vector<std::string> PlayTest::WholeBoard() {
  std::vector<std::string> board = Lines();
  // Cells follow the sorted lines, and empty ones are left out.
  for (const auto& [position, cell] : Manager().GetPuzzle().cells) {
    const std::string content = Content(position);
    if (!content.empty()) board.push_back(position.ToStringHintNotation() + " " + content);
  }
  return board;
}

}  // namespace lanternfold
