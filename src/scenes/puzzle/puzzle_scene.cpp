/*
 * Builds the scene in which a level is played. The play controller goes in first and the fade
 * last; between them come the background, the panels that PuzzleScreen receives as one Parts
 * value, the hint screen, the dim, the popup and the pause menu. The editor edition also gets a
 * GradingKey.
 */
#include "scenes/puzzle/puzzle_scene.h"

#include "board/background.h"
#include "editor/screens/grades/grading_key.h"
#include "hints/panel/hint_screen.h"
#include "play/calculators/calculator_templates.h"
#include "play/puzzle_manager.h"
#include "play/screen/panels/button_rows.h"
#include "play/screen/panels/host_panels.h"
#include "play/screen/panels/pui_button_container.h"
#include "play/screen/panels/pui_puzzle_container.h"
#include "play/screen/panels/pui_puzzle_toolbar.h"
#include "play/screen/pause/pause_menu.h"
#include "play/screen/popup/popup_message.h"
#include "play/screen/puzzle_screen.h"
#include "play/screen/screen_orders.h"
#include "play/screen/title/pui_title_bar.h"
#include "play/screen/win/pui_win_screen_container.h"
#include "services/game_manager.h"
#include "services/puzzle_preview_overlay.h"
#include "services/ui/ui_kit.h"

namespace lanternfold {
namespace {

// The title bar, board and toolbar lie under TopContainer, the other panels directly under the
// scene.
PuzzleScreen::Parts AddPanels(SceneObject& scene, SceneObject& popupCanvas) {
  SceneObject& top = scene.AddChild("TopContainer");
  SceneObject& boardHolder = top.AddChild("PuzzleOuterContainer");
  // Braced initialisers run from top to bottom, so this list is also the order in which the
  // objects are added. It has to follow the declaration of Parts, so moving a field there moves
  // its panel here too.
  return {
      .topContainer = top,
      .puzzleOuterContainer = boardHolder,
      .popupCanvas = popupCanvas,
      .titleBarContainer = PUI_TitleBar::Build(top.AddChild("TitleBar")),
      .puzzleGridContainer = PUI_PuzzleContainer::Build(boardHolder.AddChild("PuzzleContainer")),
      .menuBarContainer = PUI_MenuBar::Build(scene.AddChild("MenuBar")),
      .buttonContainer = PUI_ButtonContainer::Build(scene.AddChild("ButtonContainer")),
      .combinationContainer = PUI_CombinationContainer::Build(scene.AddChild("Combinations")),
      .hintContainer = PUI_HintContainer::Build(scene.AddChild("HintContainer")),
      .puzzleToolbarContainer = PUI_PuzzleToolbar::Build(top.AddChild("Toolbar")),
      .undoRedoContainer = PUI_UndoRedoContainer::Build(scene.AddChild("UndoRedo")),
      .winScreenContainer = PUI_WinScreenContainer::Build(
          scene.AddChild("WinScreenContainer"), ui::AddCanvas(scene, ScreenOrder::kWinScreen)),
  };
}

}  // namespace

void BuildPuzzleScene(SceneObject& scene) {
  // The controller comes first: it reads the puzzle and lays the screen out before any panel
  // starts.
  BuildPlayController(scene.AddChild("PuzzleManager"));
  BackgroundPrefab(scene.AddChild("Background"));

  // Made before the panels, since Parts carries it, and used again below for the popup itself.
  SceneObject& popupCanvas = ui::AddCanvas(scene, ScreenOrder::kPopupMessage);
  // The PuzzleScreen object is added before the panels but its component after them, because the
  // arguments are evaluated between the two calls.
  scene.AddChild("PuzzleScreen").Add<PuzzleScreen>(AddPanels(scene, popupCanvas));
  HintScreen::Build(ui::AddCanvas(scene).AddChild());
  BuildDimOverlay(scene.AddChild("DimOverlay"));
  PopupMessage::Build(popupCanvas.AddChild(), PopupMessage::Kind::Level);
  PauseMenu::Build(scene);
  if (EditionOf(GameManager::instance->gameID).isEditor)
    scene.AddChild("Grading").Add<GradingKey>();
  AddFadeOverlay(scene);
}

}  // namespace lanternfold
