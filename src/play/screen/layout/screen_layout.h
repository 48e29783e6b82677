#pragma once

// Where the nine panels of the puzzle screen stand, as pure functions of the screen's shape.
// Lengths are world units: the screen is ten high, with the origin in its middle and y up.

namespace lanternfold {

// The width of the toolbar's killer summary button over its height.
inline constexpr float kSummaryButtonAspect = 3.45f;

// The centre and size of a panel. One that a layout does not use stays parked out of sight.
struct PanelPlace {
  float x = 0, y = 100;
  float width = 0, height = 0;

  friend bool operator==(const PanelPlace&, const PanelPlace&) = default;
};

struct ScreenLayout {
  PanelPlace titleBar, board, menuBar, buttons, calculator, hint, toolbar, undoRedo, winScreen;
  float titleMargin = 0;  // Lines the title bar's texts up with the panels below.
  float vOffset = 0;      // How far the board rises for a panel that slides in below it.
  float hOffset = 0;      // How far it shifts for a panel that opens beside it.
};

// What the classic layout needs to know of the puzzle.
struct LayoutNeeds {
  int buttonColumns = 9;
  bool hasCalculator = false;
};

// A compact block of buttons beside or under the board.
ScreenLayout ModernLayout(float aspect);

// A long strip of buttons under the board.
ScreenLayout ClassicLayout(float aspect, LayoutNeeds needs);

}  // namespace lanternfold
