/*
 * Checks where fitted content lands as the window changes shape. Each test boots the app, hangs
 * components below the scene root and then resizes or runs frames before it compares positions and
 * scales. The expected numbers rest on a view 10 units high, whose width is 10 times the aspect
 * ratio.
 */
#include "services/fitting/content_fitter.h"
#include "services/fitting/content_placers.h"
#include "testing/app_test.h"

namespace lanternfold {
namespace {

using FittingTest = AppTest;
using Profile = ContentFitterProfile;

// The profile sits on a child of the fitted object. Its x serves as a label that shows which
// profile was used, and the returned reference lets a test set further fields.
Profile& AddProfile(SceneObject& fitted, float aspect, float x, GameID edition = GameID::Default) {
  auto& profile = fitted.AddChild().Add<Profile>();
  profile.aspectRatio = aspect;
  profile.position = {x, 0};
  profile.gameOverride = edition;
  return profile;
}

TEST_F(FittingTest, TheFitterMatchesOrBlendsItsProfiles) {
  Boot();
  SceneObject& fitted = SceneRoot().AddChild();
  AddProfile(fitted, 0.45f, 1).pivot = Profile::PivotPoint::TopLeft;
  AddProfile(fitted, 0.75f, 9);
  AddProfile(fitted, 0.75f, 3, GameID::Lanternfold);
  AddProfile(fitted, 1.5f, 7, GameID::Birch);
  fitted.Add<ContentFitter>();

  // At 600 the aspect 0.6 lies halfway between 0.45 and 0.75, so x blends from 1 and 3 to 2;
  // measured from the top left corner (-3, 5) that gives (-1, 5). At 780 the edition's own profile
  // beats the default one with x 9. At 1500 the exact match belongs to another edition and is
  // passed over.
  const std::pair<int, Vec2> placeByWidth[] = {{600, {-1, 5}}, {780, {3, 0}}, {1500, {3, 0}}};
  for (const auto& [width, place] : placeByWidth) {
    Resize({width, 1000});
    EXPECT_LT((fitted.Position().XY() - place).Length(), 1e-4f) << width;
  }
}

TEST_F(FittingTest, AKillerPuzzleTakesTheSidePanelProfile) {
  struct Killer : Component, PuzzleStyleSource {
    std::string PlayedStyle() const override { return "killer"; }
  };
  Boot(GameID::Lanternfold, {1000, 1000});
  SceneObject& fitted = SceneRoot().AddChild();
  AddProfile(fitted, 1, 1);
  AddProfile(fitted, 1, 2).puzzleStyle = Profile::PuzzleStyle::SidePanel;
  auto& fitter = fitted.Add<ContentFitter>();
  Frames();
  EXPECT_EQ(fitted.Position().x, 1);
  SceneRoot().Add<Killer>();
  // The window keeps its shape, so the test asks for the new choice itself.
  fitter.UpdateTransform();
  EXPECT_EQ(fitted.Position().x, 2);
}

TEST_F(FittingTest, TurningThePhoneBackAndForthAccumulatesNothing) {
  Boot(GameID::Lanternfold, {1000, 500});
  auto& pinned = SceneRoot().AddChild().SetPosition({0, 0, 2}).Add<ContentPositioner>();
  pinned.top = pinned.left = true;
  pinned.initialOffset = {1, -1, 1};
  pinned.iPhoneXAdditionalOffset = {0, -1};
  auto& adjusted = SceneRoot().AddChild().Add<iPhoneXAdjuster>();
  adjusted.adjustPosition = true;
  adjusted.xPosition = {4, 4};
  auto& scaled = SceneRoot().AddChild().Add<ContentScaler>();
  scaled.width = 8;
  Frames();

  Resize({400, 1000});
  // The view is 4 wide here: left edge -2 + 1 gives -1, top 5 - 1 - 1 gives 3, and depth 2 + 1
  // gives 3. The scale is 4 / 8.
  EXPECT_EQ(pinned.Object().Position(), (Vec3{-1, 3, 3}));
  EXPECT_EQ(adjusted.Object().Position(), (Vec3{4, 4}));
  EXPECT_EQ(scaled.Object().Scale().x, 0.5f);

  // Back at 20 wide, offsets added to the last position instead of the first would show. The scale
  // stops at 1 although 20 / 8 is more.
  Resize({1000, 500});
  EXPECT_EQ(pinned.Object().Position(), (Vec3{-9, 4, 3}));
  EXPECT_EQ(adjusted.Object().Position(), Vec3{});
  EXPECT_EQ(scaled.Object().Scale().x, 1);
}

}  // namespace
}  // namespace lanternfold
