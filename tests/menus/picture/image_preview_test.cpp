/*
 * Shows a series picture over a dimmed scene and checks its tiles, closing, zoom and dragging.
 * ShowPreview is given an id, the number of solved tiles and an action for the moment it closes;
 * the tests count runs of that action in closed_. The preview outlives a scene change, but the
 * dimming overlay belongs to the scene, so OpenDimmableScene builds a new one.
 */
#include <gmock/gmock.h>

#include "menus/picture/image_preview_manager.h"
#include "menus/picture/image_preview_worm.h"
#include "play/calculators/calculator_templates.h"
#include "play/calculators/sandwich_combination_overlay.h"
#include "testing/app_test.h"

namespace lanternfold {
namespace {

class PicturePreviewTest : public AppTest {
 protected:
  void SetUp() override {
    Boot();
    OpenDimmableScene();
  }

  void OpenDimmableScene() {
    Open([](SceneObject& scene) { BuildDimOverlay(scene.AddChild()); });
  }
  void Show(int solved, const std::string& id = "lantern_night") {
    Manager().ShowPreview(id, solved, "Lantern Night", "44% complete!", [this] { ++closed_; });
    Settle();
  }

  static PicturePreview& Manager() { return *Find<PicturePreview>(); }
  static SandwichCombinationOverlay& Dim() { return *Find<SandwichCombinationOverlay>(); }
  static SceneObject& Picture() { return Find<ImagePreview_Image>()->Object(); }
  static long LitTiles() {
    return std::ranges::count_if(FindAll<ImagePreview_Puzzle>(), [](const auto* tile) {
      return tile->image->GetSprite() == tile->finishedSprite;
    });
  }

  int closed_ = 0;
};

TEST_F(PicturePreviewTest, LightsTheSolvedTilesAndRunsTheCloseActionOnce) {
  ScreenshotEveryWay("picture", [&] { Show(4); });
  EXPECT_EQ(LitTiles(), 4);
  Show(2);
  EXPECT_EQ(LitTiles(), 2);
  EXPECT_EQ(FindAll<ImagePreview_Worm>().size(), 1u);
  EXPECT_TRUE(Manager().IsAnyPreviewShown() && Dim().IsShowing());

  ClickText("Close");
  // Closing a second time must not run the action again. The previews that Show replaced above did
  // not run theirs either, hence the count of one.
  Find<ImagePreview_Worm>()->Close();
  Settle();
  EXPECT_EQ(closed_, 1);
  EXPECT_FALSE(Manager().IsAnyPreviewShown() || Dim().IsShowing() || Shows("Lantern Night"));
}

TEST_F(PicturePreviewTest, ASeriesWithoutATitleStillShowsItsSubtitleAboveThePicture) {
  ScreenshotEveryWay("picture-untitled", [&] {
    Manager().ShowPreview("lantern_night", 3, "", "33% complete!", {});
    Settle();
  });
  const Text* subtitle = FindText("33% complete!");
  ASSERT_TRUE(subtitle);
  const SceneObject& frame = *Picture().Parent();
  EXPECT_GE(subtitle->Object().ToWorld().Map(subtitle->Bounds()).min.y,
            frame.ToWorld().Map(frame.Box()).max.y);
}

TEST_F(PicturePreviewTest, LeavesOnADimmingThatWasNotItsOwn) {
  // The overlay is up before the preview, so closing the preview must not take it down.
  Dim().ShowOverlay(true, 0.1f, 10);
  Show(1);
  ClickText("Close");
  EXPECT_TRUE(Dim().IsShowing());
}

TEST_F(PicturePreviewTest, ASceneChangeHidesItAndDropsTheAction) {
  Show(1);
  OpenDimmableScene();
  EXPECT_FALSE(Manager().IsAnyPreviewShown() || Shows("Lantern Night"));
  Find<ImagePreview_Worm>()->Close();
  EXPECT_EQ(closed_, 0);
}

TEST_F(PicturePreviewTest, AnUnknownSeriesGoesStraightOn) {
  Show(1, "../elsewhere");
  // With no picture to show, the action runs at once instead of waiting for a close.
  EXPECT_EQ(closed_, 1);
  EXPECT_FALSE(Manager().IsAnyPreviewShown());
}

TEST_F(PicturePreviewTest, ZoomsInStepsAndDragsOnlyAsFarAsThePictureOverhangs) {
  Show(9);
  const float fitted = Picture().Scale().x;
  Drag({{0, 0}, {1, 1}});
  EXPECT_EQ(Picture().Position(), Vec3{});
  EXPECT_LT(FindText("−")->GetColor().a, 1);

  // The first step goes halfway from the fitted scale to 3, the second to 3, and a further click
  // changes nothing.
  for (float scale : {(fitted + 3) / 2, 3.0f, 3.0f}) {
    ClickText("+");
    EXPECT_FLOAT_EQ(Picture().Scale().x, scale);
  }
  EXPECT_LT(FindText("+")->GetColor().a, 1);
  MovePointer({-3, 0});
  PointerDown();
  MovePointer({5, 1});
  PointerUp();
  // The pull of eight units to the right is cut short at half the width gained since the fitted
  // scale. One unit upwards is 60 in the picture's own measure and stays within the limit.
  EXPECT_NEAR(Picture().Position().x, Picture().Size().x * (3 - fitted) / 2, 0.01);
  EXPECT_NEAR(Picture().Position().y, 60, 0.01);

  Resize(kPhone);
  EXPECT_LT(Picture().Scale().x, fitted);
  EXPECT_EQ(Picture().Position(), Vec3{});
}

TEST_F(PicturePreviewTest, APictureThatIsLargeAlreadyHasFewerSteps) {
  for (const auto& [frame, scale] : {std::pair{268.0f, 3.0f}, {368.0f, 3.5f}}) {
    SceneObject& picture = SceneRoot().AddChild().SetSize({frame, frame}).AddChild();
    auto& image = picture.SetSize({100, 100}).Add<ImagePreview_Image>();
    image.Initialize();
    image.Zoom(1);
    EXPECT_TRUE(image.IsMaximumZoom());
    // The smaller frame reaches the usual limit of 3 in a single step. In the larger one the
    // picture stands at 3.5, and zooming in does not bring it down to 3.
    EXPECT_FLOAT_EQ(picture.Scale().x, scale);
  }
}

}  // namespace
}  // namespace lanternfold
