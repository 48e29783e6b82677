/*
 * Moves the board, the hint panel, the calculators and the win screen together, so that callers
 * need not know which panels a step involves. It keeps no state: each call looks up in the scene
 * what it needs. The play screen must exist, while the hint panel, overlay and picture preview may
 * be absent and are then passed over.
 */
#include "play/controller/staging.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "hints/panel/hint_panel.h"
#include "play/calculators/sandwich_combination_container.h"
#include "play/calculators/sandwich_combination_overlay.h"
#include "play/picture_preview.h"
#include "play/play_screen.h"
#include "progress/level_manager.h"
#include "services/orientation.h"

namespace lanternfold::staging {
namespace {

constexpr float kWinMoveSeconds = 0.4f;

// Halves round to even. Without a known pack there is no share to tell.
std::string ShareComplete(int solved) {
  const int levels = LevelManager::instance->GetNumLevels(LevelSelect::CURRENT_LEVEL_SELECT_ID);
  if (levels <= 0) return "";
  // With 8 levels, 1 solved gives 12.5 and shows 12%, while 3 solved give 37.5 and show 38%.
  return std::to_string(std::lrint(100.0 * solved / levels)) + "% complete!";
}

}  // namespace

void MakeRoomForHints(bool show, float duration) {
  PutCalculatorsAway();
  PlayScreen& screen = *Find<PlayScreen>();
  // Landscape returns here, so the overlay over the calculators is touched only in portrait.
  if (IsLandscape()) return screen.MovePuzzleSide(show, duration);
  if (auto* dim = Find<SandwichCombinationOverlay>()) {
    dim->ShowOverlay(show, duration, SandwichCombinationOverlay::kOverCalculators);
  }
  screen.MovePuzzleUp(show, duration);
}

void PutCalculatorsAway() { Broadcast(&CalculatorPanel::Hide); }

void ShowWin() {
  if (auto* hints = Find<HintPanel>()) hints->ShowHintScreen(false, HintPanel::Motion::AtOnce);
  PlayScreen& screen = *Find<PlayScreen>();
  screen.MovePuzzleUp(true, kWinMoveSeconds);
  screen.MovePuzzleSide(true, kWinMoveSeconds);
  screen.ShowWinScreen();
  LineHighlight::Remove();
}

void ShowPictureSoFar(const WormPreview& series) {
  if (auto* preview = Find<PicturePreview>()) {
    // The index counts from 0, so it equals the number of parts before this one: at index 4 this
    // shows 4 parts, and ShowEarnedPicture shows 5.
    preview->ShowPreview(series.id, series.index, "", "", {});
  }
}

bool ShowEarnedPicture(const WormPreview& series, std::function<void()> onClose) {
  auto* const preview = Find<PicturePreview>();
  // Leaves before `onClose` is handed on, so on false the caller has to carry on by itself, as
  // PuzzleManager::ContinueAfterWin does.
  if (series.id.empty() || !preview) return false;
  const int solved = series.index + 1;
  preview->ShowPreview(series.id, solved, series.title, ShareComplete(solved), std::move(onClose));
  return true;
}

}  // namespace lanternfold::staging
