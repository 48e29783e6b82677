/*
 * Clicks a back button placed on its own canvas over an open puzzle, and expects the pause menu
 * there instead of a change of scene.
 */
#include "menus/navigation/back_button.h"

#include "services/ui/ui_kit.h"
#include "testing/puzzle_test.h"

namespace lanternfold {
namespace {

class BackButtonTest : public PuzzleTest {};

TEST_F(BackButtonTest, InAPuzzleItOpensThePauseMenuAndStays) {
  OpenPuzzle();
  BackButton::Add(ui::AddCanvas(SceneRoot()));
  Frames();
  ClickObject("Back");
  Settle();
  EXPECT_EQ(CurrentSceneName(), "Puzzle");
  EXPECT_TRUE(Manager().IsPaused());
  EXPECT_TRUE(Shows("Paused"));
}

}  // namespace
}  // namespace lanternfold
