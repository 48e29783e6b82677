/*
 * Places the puzzle screen's panels and moves the board aside for whatever needs room.
 * SetupPuzzleUIContainers applies a layout and stores how far the board may move; MovePuzzleUp and
 * MovePuzzleSide ease two progress values between 0 and 1; LateUpdate multiplies the two into
 * positions. A change of resolution redoes the layout first and then puts the board at once where
 * the new orientation wants it.
 */
#include "play/screen/puzzle_screen.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/scene/scene.h"
#include "hints/panel/hint_panel.h"
#include "play/calculators/sandwich_combination_overlay.h"
#include "play/picture_preview.h"
#include "play/play_commands.h"
#include "play/screen/panels/pui_button_container.h"
#include "play/screen/panels/pui_puzzle_container.h"
#include "play/screen/popup/popup_message.h"
#include "play/screen/title/pui_title_bar.h"
#include "play/screen/win/pui_win_screen_container.h"
#include "services/frame_manager.h"
#include "services/orientation.h"
#include "services/settings_manager.h"
#include "support/debug_log.h"

namespace lanternfold {
namespace {

ScreenLayout ChosenLayout(const PuzzleGrid& puzzle) {
  if (SettingsManager::instance->puzzleLayout == SettingsManager::PuzzleLayout::Modern) {
    return ModernLayout(Camera::Aspect());
  }
  return ClassicLayout(
      Camera::Aspect(),
      {.buttonColumns = PUI_ButtonContainer::GetButtonContainerNumColumnsTraditionalLayout(puzzle),
       .hasCalculator =
           puzzle.HasStyleConstraint("killer") || puzzle.HasStyleConstraint("sandwich")});
}

void Place(PuzzleUIContainer& panel, const PanelPlace& place) {
  panel.SetWidth(place.width);
  panel.SetHeight(place.height);
  panel.SetPosition({place.x, place.y});
}

// Only the x of the transition is used, as progress from 0 to 1. It starts from the present value,
// so a reversed move does not jump. The caller must call Wake itself, or LateUpdate may be resting
// and nothing moves.
void EaseTowards(Transition& move, bool displaced, float duration) {
  move = TR_EaseOut(move.GetVector(), {displaced ? 1.0f : 0.0f}, duration);
  FrameManager::RequestFullFramerate(duration);
}

// Its dim is all that keeps the buttons from changing the won board.
bool ShowsEarnedPicture() {
  const auto* picture = Find<PicturePreview>();
  return picture && picture->IsAnyPreviewShown() && Find<PlayCommands>()->IsLevelWon();
}

// In landscape no panel lies over the board. A popup message or a picture does, and keeps its dim.
void LiftDimOfSlidingPanels() {
  auto* dim = Find<SandwichCombinationOverlay>();
  if (!dim || ShowsEarnedPicture()) return;
  if (std::ranges::any_of(FindAll<PopupMessage>(), &PopupMessage::IsShowing)) return;
  dim->ShowOverlay(false, 0, SandwichCombinationOverlay::kBehindCalculators);
}

}  // namespace

void PuzzleScreen::SetupPuzzleUIContainers() {
  const ScreenLayout layout = ChosenLayout(Find<PlayCommands>()->GetPuzzle());
  Place(parts_.titleBarContainer, layout.titleBar);
  Place(parts_.puzzleGridContainer, layout.board);
  Place(parts_.menuBarContainer, layout.menuBar);
  Place(parts_.buttonContainer, layout.buttons);
  Place(parts_.combinationContainer, layout.calculator);
  Place(parts_.hintContainer, layout.hint);
  Place(parts_.puzzleToolbarContainer, layout.toolbar);
  Place(parts_.undoRedoContainer, layout.undoRedo);
  Place(parts_.winScreenContainer, layout.winScreen);
  parts_.titleBarContainer.SetMargin(layout.titleMargin);
  vOffset_ = layout.vOffset;
  hOffset_ = layout.hOffset;
  DebugLog("vOffset: ", vOffset_);
  // New offsets change the board's place even when no move is running, so LateUpdate has to run
  // once more.
  Wake();
}

SceneObject& PuzzleScreen::PuzzleContainer() { return parts_.puzzleGridContainer.BoardParent(); }

void PuzzleScreen::MovePuzzleUp(bool moveUp, float duration) {
  EaseTowards(topContainerPosition_, moveUp, duration);
  Wake();
}

void PuzzleScreen::MovePuzzleSide(bool moveSide, float duration) {
  EaseTowards(puzzleOuterContainerPosition_, moveSide, duration);
  Wake();
}

void PuzzleScreen::LateUpdate() {
  // A layout without a positive vOffset does not raise the board, and then the title bar and
  // toolbar must not fade either. With vOffset 80 and progress 0.25 the board rises by 20 and both
  // are drawn at opacity 0.75.
  const float rise = vOffset_ > 0 ? topContainerPosition_.GetVector().x : 0;
  parts_.topContainer.SetPosition({0, rise * vOffset_});
  // The raised board leaves these two no room: the screen's edge would cut through them.
  parts_.titleBarContainer.Object().SetOpacity(1 - rise);
  parts_.puzzleToolbarContainer.Object().SetOpacity(1 - rise);
  parts_.puzzleOuterContainer.SetPosition(
      {puzzleOuterContainerPosition_.GetVector().x * hOffset_, 0});
  // Between the layout's changes and the moves there is nothing to place.
  if (topContainerPosition_.IsFinished() && puzzleOuterContainerPosition_.IsFinished()) Rest();
}

std::string PuzzleScreen::LevelMessageID() const {
  return Find<PlayCommands>()->Launch().popupMessageID;
}

// Returns whether a card was created. The new card shows itself, and its dismissal calls
// ContinueAfterWin, so the caller must not go on to the win screen when this is true.
bool PuzzleScreen::ShowLevelWonMessage() {
  if (Find<PlayCommands>()->Launch().onLevelWonMessage.empty()) return false;
  Instantiate(
      [](SceneObject& object) { PopupMessage::Build(object, PopupMessage::Kind::LevelWon); },
      parts_.popupCanvas);
  return true;
}

void PuzzleScreen::ShowWinScreen() { parts_.winScreenContainer.ShowWinScreen(); }

// Each orientation first undoes the other's move: landscape shifts the board sideways for a won
// level or open hints, portrait raises it for a won level only.
void PuzzleScreen::OnResolutionChanged() {
  SetupPuzzleUIContainers();
  const bool isWon = Find<PlayCommands>()->IsLevelWon();
  if (IsLandscape()) {
    MovePuzzleUp(false, kAtOnce);
    const auto* hints = Find<HintPanel>();
    if (isWon || (hints && hints->IsShowing())) MovePuzzleSide(true, kAtOnce);
    // A dim put up in portrait would otherwise stay over a board that no panel covers any more.
    LiftDimOfSlidingPanels();
  } else {
    MovePuzzleSide(false, kAtOnce);
    if (isWon) MovePuzzleUp(true, kAtOnce);
  }
}

}  // namespace lanternfold
