/*
 * Fits the column of win rows to its panel, fades it in and out, and leaves the scene when the
 * button is pressed. Initialize measures the panel and hands out the row heights; the panel calls
 * it on a repaint, and ShowWinScreen again before its fade. Both fades run through FadeRows.
 */
#include "play/screen/win/win_screen_container.h"

#include "engine/layout/canvas.h"
#include "engine/scene/scene.h"
#include "play/play_commands.h"
#include "play/screen/panels/puzzle_ui_container.h"
#include "play/screen/win/win_row_heights.h"
#include "play/screen/win/win_screen_info.h"
#include "services/frame_manager.h"
#include "services/game_manager.h"

namespace lanternfold {
namespace {

constexpr float kRowStagger = 0.05f;
constexpr float kRowsOutDuration = 0.2f;
constexpr float kLeaveDuration = 0.3f;
// The rows share the panel's whole height; drawn a little smaller, they keep off its edges.
constexpr float kColumnScale = 0.88f;

}  // namespace

WinScreenContainer& WinScreenContainer::Build(SceneObject& object, const PuzzleUIContainer& panel) {
  object.SetScale(kColumnScale);
  // The container does not exist yet while its rows are built, so the press looks it up on the
  // object.
  const auto onContinue = [&object] {
    object.Get<WinScreenContainer>()->OnContinueButtonPressed();
  };
  return object.Add<WinScreenContainer>(panel, WinScreenRows::Build(object, onContinue));
}

void WinScreenContainer::Initialize() {
  Object().SetSize(panel_.GetSize() * kCanvasUnitsPerWorldUnit);
  Object().SetWorldPosition(panel_.Object().WorldPosition().XY());

  const bool hasMedals = Find<PlayCommands>()->Launch().goldMedalTime > 0;
  const WinRowHeights heights = WinRowHeights::For(Object().Size().y, hasMedals);
  rows_.title.SetHeight(heights.title);
  rows_.levelTitle.SetHeight(heights.levelTitle);
  rows_.time.SetHeight(heights.time);
  rows_.bestTime.SetHeight(heights.time);
  rows_.spacer.SetHeight(heights.spacer);
  rows_.button.SetHeight(heights.button);
  if (rows_.medalTimes) rows_.medalTimes->SetHeight(heights.time);
  // Initialize can run again after this, so the handle is tested before each use.
  if (rows_.medalTimes && !hasMedals) rows_.medalTimes->Destroy();
}

void WinScreenContainer::ShowWinScreen(float duration, float delay) {
  Initialize();
  StartRoutine(FadeRows(duration, 1, delay));
}

void WinScreenContainer::HideWinScreen(float duration, float delay) {
  StartRoutine(FadeRows(duration, 0, delay));
}

void WinScreenContainer::OnContinueButtonPressed() {
  // A second press during the fade must not start another scene change.
  if (GameManager::IsSceneChangePending()) return;
  HideWinScreen(kRowsOutDuration, 0);
  GameManager::FadeToScene("LevelSelectNew", kLeaveDuration);
}

Routine WinScreenContainer::FadeRows(float duration, float opacity, float delay) {
  co_await Wait::Seconds(delay);
  float rowDelay = 0;
  for (WinScreenInfo* row : Object().GetAllInChildren<WinScreenInfo>()) {
    row->SetTransition(duration, opacity, rowDelay);
    rowDelay += kRowStagger;
  }
  // With eight rows and a duration of 0.4, the last row starts at 0.35 s and ends at 0.75 s; this
  // asks for 0.8 s.
  FrameManager::RequestFullFramerate(rowDelay + duration);
}

}  // namespace lanternfold
