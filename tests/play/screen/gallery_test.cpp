// Paints the puzzle scene in all its forms. Set LANTERNFOLD_SCREENSHOTS to look at them.

#include "engine/camera.h"
#include "play/screen/popup/popup_message.h"
#include "services/theme/theme_manager.h"
#include "testing/puzzle_test.h"

namespace lanternfold {
namespace {

using PuzzleLayout = SettingsManager::PuzzleLayout;

class GalleryTest : public PuzzleTest {
 protected:
  // Every button that the block shows is on screen and is what the pointer meets there.
  void ExpectButtonsWithinReach() {
    for (int slot = 0; slot < kButtonSlotCount; ++slot) {
      const SceneObject& button = ButtonAt(static_cast<ButtonSlot>(slot));
      // A button out of use keeps its slot at a scale of zero, so its box has no width to hover
      // and its position says nothing.
      if (button.Scale().x == 0) continue;
      const Rect box = button.ToWorld().Map(button.Box());
      // Cutting the box to the visible rectangle changes it as soon as one edge reaches past the
      // screen, so equality means wholly inside.
      EXPECT_EQ(box.Intersected(Camera::VisibleRect()), box) << "slot " << slot;
      MovePointer(box.Centre());
      EXPECT_EQ(Input::HoveredObject(), &button) << "slot " << slot;
    }
    // Parking the pointer in the corner takes it off the last button checked, so the screenshot
    // that follows shows no hovered button.
    MovePointer(Camera::VisibleRect().max);
  }
};

TEST_F(GalleryTest, BothLayoutsAtEverySize) {
  for (const auto& [layoutName, layout] :
       {std::pair{"modern", PuzzleLayout::Modern}, {"classic", PuzzleLayout::Classic}}) {
    SettingsManager::instance->puzzleLayout = layout;
    for (const std::string pack : {"classic", "killer", "sandwich"}) {
      // The window keeps the size of the previous round, so from the second pack on a level opens
      // at kTablet and must then adapt to kPhone.
      OpenShippedLevel(pack, 2);
      ClickCell(4, 4);
      for (Resolution screen : {kPhone, kFullHd, kTablet}) {
        const std::string name = pack + "-" + layoutName + "-" + std::to_string(screen.width);
        SCOPED_TRACE(name);
        Resize(screen);
        Advance(0.3);
        ExpectButtonsWithinReach();
        Screenshot("layout-" + name);
      }
    }
  }
}

TEST_F(GalleryTest, ThePadOfEveryTool) {
  using enum ButtonSlot;
  // The names are std::string because "pad-" + layoutName would otherwise add two char pointers,
  // which does not compile.
  for (const auto& [layoutName, layout] : {std::pair{std::string(), PuzzleLayout::Modern},
                                           {std::string("classic-"), PuzzleLayout::Classic}}) {
    SettingsManager::instance->puzzleLayout = layout;
    for (const std::string mode : {"selection", "tool"}) {
      const bool isToolMode = mode == "tool";
      SettingsManager::instance->controlMode = isToolMode
                                                   ? SettingsManager::ControlMode::ToolMode
                                                   : SettingsManager::ControlMode::SelectionMode;
      // The theme changes together with the control mode, so both themes get pictured without
      // doubling the number of screenshots.
      ThemeManager::instance->SetThemeByName(isToolMode ? "LNF Default Dark" : "LNF Default");
      OpenPuzzle();
      int step = 0;
      // The puzzle is not reopened between steps: each picture shows the state left by the clicks
      // before it, and the second Pad(12) acts on what the first one did.
      for (ButtonSlot slot : {NumberEntry, CornerNotes, CenterNotes, Highlight, Pad(12), Pad(12)}) {
        SCOPED_TRACE(layoutName + mode + " " + std::to_string(step + 1));
        ClickButton(slot);
        ExpectButtonsWithinReach();
        Screenshot("pad-" + layoutName + mode + "-" + std::to_string(++step));
      }
    }
  }
}

TEST_F(GalleryTest, MessagePauseAndWin) {
  ScreenshotEveryWay("pause", [&] {
    OpenShippedLevel("killer", 2);
    ClickButton(ButtonSlot::Back);
    Advance(0.4);
    EXPECT_TRUE(Shows("Paused"));
  });
  ScreenshotEveryWay("win", [&] {
    OpenShippedLevel("killer", 2);
    // 754 seconds are 12:34, which gives the win screen a time with four different digits.
    Skip(754);
    Win();
    Settle();
    EXPECT_TRUE(Shows("complete!"));
  });
  // This launch data outlives a scene, so it is set only after the pause and win pictures, which
  // are to open without a message.
  LevelLaunch::current.popupMessageID = "asterIntro";
  ScreenshotEveryWay("message", [&] {
    OpenShippedLevel("sandwich", 0);
    Settle();
    EXPECT_TRUE(Shows("Sandwich Sudoku"));
  });
}

}  // namespace
}  // namespace lanternfold
