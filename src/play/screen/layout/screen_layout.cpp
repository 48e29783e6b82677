/*
 * Works out the panels' centres and sizes from the aspect, with landscape and portrait chosen by
 * kLandscapeAspect. Landscape places the panels by direct arithmetic. Portrait passes one
 * ScreenLayout through several steps: StartPortrait sets the wished sizes, the buttons are
 * measured against the room left, ShrinkToFit cuts everything until it fits, StackPortrait sets
 * the heights, and PlaceSlidingPanels then needs the board's final place. Panels that a layout
 * does not set keep their parked default.
 */
#include "play/screen/layout/screen_layout.h"

#include <algorithm>

#include "engine/camera.h"
#include "services/orientation.h"

namespace lanternfold {
namespace {

constexpr float kTop = Camera::kOrthographicSize;
constexpr float kHeight = 2 * kTop;
constexpr float kGap = 0.2f;        // Between panels and along the screen's edges.
constexpr float kNarrowGap = 0.1f;  // The same in portrait.
constexpr float kOutOfSight = 1000;

constexpr float kModernColumns = 6, kModernRows = 4;
constexpr float kClassicPortraitColumns = 9, kClassicPortraitRows = 3;
constexpr float kClassicLandscapeRows = 2;
constexpr float kUsualButtonsHeight = 2.9f;

// At width 18 the unit is 1, the column 6 wide and the board 8.6 square. The slack is 1 on each
// side, so the board's centre is at -3.5 and the column's at 4.8, with a gap of 1 between the two.
ScreenLayout ModernLandscape(float width) {
  constexpr float kTitleHeight = 1, kTitleY = 4.45f;
  constexpr float kRoomBelowTitle = kHeight - kTitleHeight;
  constexpr float kBoardHeight = kRoomBelowTitle - 2 * kGap;
  constexpr float kLeastButtonsWidth = 5;
  constexpr float kSlackLeftAtTheMiddle = 1.4f;

  // A button is at most one unit square.
  const float buttonsRoom = std::max(width - 2 * kGap - kRoomBelowTitle, kLeastButtonsWidth);
  const float unit = std::min(1.0f, buttonsRoom / kModernColumns);
  const float columnWidth = kModernColumns * unit, buttonsHeight = kModernRows * unit;
  // On a narrow screen the board gives way to the buttons: at width 13 they keep 5, and the board
  // panel is 7.4 wide while its height stays 8.6.
  const float boardWidth = std::min(width - 3 * kGap - columnWidth, kBoardHeight);
  const float calculatorHeight = kBoardHeight - buttonsHeight - kGap;

  const float slack = std::max(width - columnWidth - boardWidth - kSlackLeftAtTheMiddle, 0.0f) / 2;
  const float reach = width / 2 - kGap - slack;
  const float columnX = reach - columnWidth / 2;
  const float bottom = kGap - kTop;

  ScreenLayout layout;
  layout.titleBar = {0, kTitleY, width - 2 * kGap, kTitleHeight};
  layout.board = {boardWidth / 2 - reach, bottom + kBoardHeight / 2, boardWidth, kBoardHeight};
  layout.buttons = {columnX, bottom + buttonsHeight / 2, columnWidth, buttonsHeight};
  layout.calculator = {columnX, bottom + buttonsHeight + kGap + calculatorHeight / 2, columnWidth,
                       calculatorHeight};
  layout.hint = layout.calculator;
  layout.titleMargin = slack;
  layout.winScreen = {columnX, layout.board.y, columnWidth, kBoardHeight};
  return layout;
}

// The menu bar and the undo pair stand in the bottom corners, on both sides of the buttons.
void PlaceClassicCorners(ScreenLayout& layout, float width) {
  // Reads the size of layout.buttons, which must be set before the call. The unit is held to a
  // third of the side room because the menu bar, the wider of the two panels, takes three units.
  const float sideRoom = (width - 4 * kGap - layout.buttons.width) / 2;
  const float unit = std::min({1.0f, layout.buttons.height / 2, sideRoom / 3});
  const float reach = width / 2 - kGap;
  const float y = kGap - kTop + unit / 2;
  layout.menuBar = {3 * unit / 2 - reach, y, 3 * unit, unit};
  layout.undoRedo = {reach - unit, y, 2 * unit, unit};
}

ScreenLayout ClassicLandscape(float width, LayoutNeeds needs) {
  constexpr float kTitleHeight = 0.8f;
  constexpr float kLargestBoard = 6.6f, kRoomBesideBoard = 4.2f;
  constexpr float kLeastButtonsWidth = 8, kRoomBesideButtons = 4;
  constexpr float kWidestSidePanel = 4.6f;
  constexpr float kBoardGap = 0.3f;

  const float board = std::min(width - kRoomBesideBoard, kLargestBoard);
  const auto columns = static_cast<float>(needs.buttonColumns);
  const float unit = std::min((kHeight - kTitleHeight - board - 4 * kGap) / kClassicLandscapeRows,
                              std::max(width - kRoomBesideButtons, kLeastButtonsWidth) / columns);
  const float buttonsHeight = kClassicLandscapeRows * unit;
  const float sideWidth = std::min(width - board - 1, kWidestSidePanel);
  const float rowY = kTop - kTitleHeight - kBoardGap - board / 2;
  // Centres the board and the side panel as a pair. At width 18 a board of 6.6 stands at -2.6 and
  // a panel of 4.6 at 3.6, so together they reach from -5.9 to 5.9.
  const float boardAside = -sideWidth / 2 - kBoardGap;

  ScreenLayout layout;
  layout.titleBar = {0, kTop - kGap - kTitleHeight / 2, width - 2 * kGap, kTitleHeight};
  layout.buttons = {0, kGap - kTop + buttonsHeight / 2, columns * unit, buttonsHeight};
  PlaceClassicCorners(layout, width);
  layout.hint = layout.winScreen = {board / 2 + kBoardGap, rowY, sideWidth, board};
  // With a calculator the board stands aside from the start and hOffset stays zero. Without one it
  // stands in the middle, and hOffset holds the shift that makes room for a side panel.
  if (needs.hasCalculator) {
    layout.board = {boardAside, rowY, board, board};
    layout.calculator = layout.hint;
  } else {
    layout.board = {0, rowY, board, board};
    layout.calculator = {0, kOutOfSight, 0, board};
    layout.hOffset = boardAside;
  }
  return layout;
}

// Tall phones keep their top and bottom edges free, and draw everything a little smaller.
struct PortraitFrame {
  float scale = 1, top = 0, bottom = 0;

  float Height() const { return kHeight - top - bottom; }
};

PortraitFrame FrameFor(float aspect, PortraitFrame onTallestScreens) {
  // A 9:16 screen, 0.5625, gets the whole frame, a 1:2 screen the middle one, and a 9:19.5 screen,
  // about 0.46, the caller's own.
  if (aspect < 0.499f) return onTallestScreens;
  return aspect < 0.5525f ? PortraitFrame{0.95f, 0.3f, 0.2f} : PortraitFrame{};
}

// The title bar and the board at the sizes they would like.
ScreenLayout StartPortrait(float width, const PortraitFrame& frame, float boardHeight) {
  constexpr float kTitleHeight = 0.8f;
  const float innerWidth = width - 2 * kNarrowGap;
  ScreenLayout layout;
  layout.titleBar = {0, 0, innerWidth, kTitleHeight * frame.scale};
  layout.board = {0, 0, innerWidth, std::min(boardHeight * frame.scale, innerWidth)};
  return layout;
}

float RoomForButtons(const ScreenLayout& layout, const PortraitFrame& frame) {
  return frame.Height() - layout.titleBar.height - layout.board.height - 2 * kGap;
}

float BoardSide(const ScreenLayout& layout) {
  return std::min(layout.board.width, layout.board.height);
}

// The killer summary button takes a third of the toolbar's width.
float ToolbarHeight(const ScreenLayout& layout) {
  return BoardSide(layout) / 3 / kSummaryButtonAspect;
}

float SpareHeight(const ScreenLayout& layout, const PortraitFrame& frame) {
  // One gap below the buttons, three between the four parts and one above the title.
  constexpr float kGaps = 5 * kNarrowGap;
  return frame.Height() - layout.titleBar.height - layout.board.height - layout.buttons.height -
         ToolbarHeight(layout) - kGaps;
}

// The buttons' width and height shrink alike, which keeps their cells square, and the toolbar
// follows through BoardSide. The factor must lie between zero and one, or a layout that is too
// tall would never fit and the loop would not end.
void ShrinkToFit(ScreenLayout& layout, const PortraitFrame& frame, float factor) {
  while (SpareHeight(layout, frame) < 0) {
    for (float* length : {&layout.titleBar.height, &layout.board.height, &layout.buttons.height,
                          &layout.buttons.width}) {
      *length *= factor;
    }
  }
}

// Stacks buttons, board, toolbar and title. Spare height first widens the frame's margins and then
// lifts the board off the buttons. Returns the frame with the wider margins.
PortraitFrame StackPortrait(ScreenLayout& layout, const PortraitFrame& frame) {
  constexpr float kMostForMargins = 1, kMostAroundBoard = 1.6f;
  const float spare = SpareHeight(layout, frame) - kGap;
  // If SpareHeight gives 2, then 1.8 counts here: each margin takes 0.5, and the board is lifted
  // by 0.4, half of the remaining 0.8. A negative spare gives zero for both.
  const float margin = std::clamp(spare, 0.0f, kMostForMargins) / 2;
  const float lift = std::clamp(spare - kMostForMargins, 0.0f, kMostAroundBoard) / 2;
  const PortraitFrame used{frame.scale, frame.top + margin, frame.bottom + margin};

  const float buttonsBottom = used.bottom + kNarrowGap - kTop;
  const float boardBottom = buttonsBottom + layout.buttons.height + kNarrowGap + lift;
  const float toolbarBottom = boardBottom + layout.board.height + kNarrowGap;
  const float toolbarHeight = ToolbarHeight(layout);
  layout.buttons.y = buttonsBottom + layout.buttons.height / 2;
  layout.board.y = boardBottom + layout.board.height / 2;
  layout.toolbar = {0, toolbarBottom + toolbarHeight / 2, BoardSide(layout), toolbarHeight};
  layout.titleBar.y = kTop - used.top - kNarrowGap - layout.titleBar.height / 2;
  return used;
}

// The hint, win and calculator panels fill what the raised board leaves of the frame.
void PlaceSlidingPanels(ScreenLayout& layout, const PortraitFrame& frame) {
  constexpr float kLeastCalculatorWidth = 4;
  const float height = frame.Height() - layout.board.height - 3 * kNarrowGap;
  layout.hint = {0, frame.bottom + kNarrowGap - kTop + height / 2, BoardSide(layout), height};
  layout.winScreen = layout.calculator = layout.hint;
  layout.calculator.width =
      std::min(layout.hint.width, std::max(layout.buttons.width, kLeastCalculatorWidth));
  // Brings the board's top edge to one narrow gap below the frame's top, over the places of
  // toolbar and title, which is why the panel height above does not subtract those. It needs the
  // board.y that StackPortrait sets.
  layout.vOffset = kTop - frame.top - kNarrowGap - layout.board.height / 2 - layout.board.y;
}

ScreenLayout ModernPortrait(float aspect) {
  constexpr float kBoardHeight = 5.9f, kShrinkStep = 0.999f;
  const PortraitFrame frame = FrameFor(aspect, {0.92f, 0.4f, 0.4f});
  ScreenLayout layout = StartPortrait(aspect * kHeight, frame, kBoardHeight);
  // The usual height is a floor here, so the buttons may ask for more than is left, and
  // ShrinkToFit then takes it back from title, board and buttons alike. At aspect 0.5625 about
  // 0.62 is missing.
  const float room = std::max(kUsualButtonsHeight * frame.scale, RoomForButtons(layout, frame));
  const float unit = std::min(room / kModernRows, layout.board.width / kModernColumns);
  layout.buttons = {0, 0, kModernColumns * unit, kModernRows * unit};
  ShrinkToFit(layout, frame, kShrinkStep);
  PlaceSlidingPanels(layout, StackPortrait(layout, frame));
  layout.titleBar.width = BoardSide(layout);
  return layout;
}

ScreenLayout ClassicPortrait(float aspect) {
  constexpr float kBoardHeight = 6.3f, kShrinkStep = 0.993f;
  const PortraitFrame frame = FrameFor(aspect, {0.9f, 0.6f, 0.4f});
  ScreenLayout layout = StartPortrait(aspect * kHeight, frame, kBoardHeight);
  // Here the usual height is a ceiling. At aspect 0.5625 the width decides instead: 5.425 / 9
  // gives a unit of about 0.6.
  const float room = std::min(kUsualButtonsHeight * frame.scale, RoomForButtons(layout, frame));
  const float unit =
      std::min(room / kClassicPortraitRows, layout.board.width / kClassicPortraitColumns);
  layout.buttons = {0, 0, kClassicPortraitColumns * unit, kClassicPortraitRows * unit};
  ShrinkToFit(layout, frame, kShrinkStep);
  StackPortrait(layout, frame);
  // Gets the frame as it was before its margins grew, so these panels may use the height that
  // StackPortrait gave to the margins.
  PlaceSlidingPanels(layout, frame);
  return layout;
}

}  // namespace

ScreenLayout ModernLayout(float aspect) {
  return aspect > kLandscapeAspect ? ModernLandscape(aspect * kHeight) : ModernPortrait(aspect);
}

// The needs count in landscape only. Portrait sizes the strip for nine columns, and for a tenth
// CellSize makes the cells narrower.
ScreenLayout ClassicLayout(float aspect, LayoutNeeds needs) {
  return aspect > kLandscapeAspect ? ClassicLandscape(aspect * kHeight, needs)
                                   : ClassicPortrait(aspect);
}

}  // namespace lanternfold
