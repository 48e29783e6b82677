// Draws the boards of puzzle files side by side, for looking over a pack at a glance:
//
//   contact_sheet sheet.png [--dark] [--no-fog] assets/Puzzles/Killer/*.txt

#include <cmath>
#include <filesystem>
#include <iostream>

#include "board/board_art.h"
#include "board/board_geometry.h"
#include "board/plain_host.h"
#include "engine/camera.h"
#include "support/files.h"
#include "testing/headless_app.h"

namespace lanternfold {
namespace {

// Width and height of a tile in the PNG, so a sheet of 3 columns and 2 rows is 1440 by 960.
constexpr int kTilePixels = 480;
constexpr float kCellsAroundBoard = 2.4f;  // For outside clues and the caption.

struct Request {
  std::string output;
  std::vector<std::string> files;
  bool isDark = false;
  bool hidesFog = false;
};

// Flags may stand anywhere among the words. The first word that is not a flag names the sheet, and
// later ones are puzzle files.
Request ReadArguments(std::span<char*> arguments) {
  Request request;
  for (const std::string argument : arguments) {
    if (argument == "--dark") {
      request.isDark = true;
    } else if (argument == "--no-fog") {
      request.hidesFog = true;
    } else if (request.output.empty()) {
      request.output = argument;
    } else {
      request.files.push_back(argument);
    }
  }
  return request;
}

void AddTile(const std::string& file, const Rect& tile, const Request& request) {
  const std::optional<std::string> text = ReadWholeFile(file);
  // One unreadable file ends the whole sheet, since the exception leaves DrawSheet before it
  // saves.
  if (!text) throw std::runtime_error("cannot read " + file);
  const std::shared_ptr<PuzzleGrid> puzzle = PuzzleGrid::ParsePuzzleGrid(*text);
  if (request.hidesFog) puzzle->startingFog.clear();

  const int gridSize = puzzle->GetGridSize();
  // Counted in cells: a 9 by 9 puzzle takes 11.4, and the scale below divides the tile's width by
  // that, so larger grids shrink to the same tile.
  const float side = static_cast<float>(gridSize) + kCellsAroundBoard;
  auto& host = Instantiate<PlainHost>([&](SceneObject& root) {
    root.SetPosition(ToVec3(tile.Centre())).SetScale(tile.Width() / side).Add<PlainHost>();
    root.AddChild("Caption")
        .Fill(Rect::Around({0, side / 2 - 0.25f}, {side, 0.5f}))
        .Add<Text>(std::filesystem::path(file).stem().string(),
                   FittingText(side / 32, FontWeight::Medium), CurrentTheme().noteText);
  });
  host.Build(puzzle);
  // Moves the middle of the grid onto the host's origin, which sits at the tile's centre.
  host.board.puzzleObj->SetPosition(ToVec3(-BoardCentre(gridSize)));
}

void DrawSheet(const Request& request) {
  const int count = static_cast<int>(request.files.size());
  // For 5 files, the root 2.24 rounds up to 3 columns, and (5 + 2) / 3 gives 2 rows. A count of 0
  // would divide by zero below; main turns an empty list away.
  const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
  const int rows = (count + columns - 1) / columns;

  HeadlessApp app;
  app.Boot(GameID::Lanternfold, {columns * kTilePixels, rows * kTilePixels});
  // Must come before the tiles, because AddTile takes the caption's colour from the current theme.
  if (request.isDark) ThemeManager::instance->SetThemeByName("LNF Default Dark");
  const Rect screen = Camera::VisibleRect();
  const float side = screen.Height() / static_cast<float>(rows);
  for (int i = 0; i < count; ++i) {
    // Tiles are placed as if they were cells of a board: with 3 columns, file 4 lands in row 1,
    // column 1, all counted from 0.
    const Vec2 centre =
        screen.At({0, 1}) + (CellCentre({i / columns, i % columns}) - kToTopLeftCorner) * side;
    AddTile(request.files[i], Rect::Around(centre, {side, side}), request);
  }
  app.Frames(2);
  app.Paint();
  if (!app.platform.display.SavePng(request.output)) {
    throw std::runtime_error("cannot write " + request.output);
  }
}

}  // namespace
}  // namespace lanternfold

int main(int count, char** arguments) {
  const auto request = lanternfold::ReadArguments({arguments + 1, arguments + count});
  // A missing sheet name ends here too, because the first plain word goes to the output.
  if (request.files.empty()) {
    std::cerr << "usage: contact_sheet SHEET.png [--dark] [--no-fog] PUZZLE_FILE...\n";
    return 2;
  }
  try {
    lanternfold::DrawSheet(request);
  } catch (const std::exception& failure) {
    std::cerr << "contact_sheet: " << failure.what() << '\n';
    return 1;
  }
}
