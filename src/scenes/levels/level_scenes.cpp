/*
 * Builds the screens for choosing a pack and then a level in it. The list and the grid take no
 * pack as a parameter: they look up the one whose ID is in LevelSelect::loadLevelSelectID, so that
 * has to be set before either scene is built. AddLevelScenes registers the builders under the
 * names by which scenes are loaded.
 */
#include "scenes/levels/level_scenes.h"

#include "board/background.h"
#include "engine/stage.h"
#include "menus/levels/grid/level_grid.h"
#include "menus/levels/grid/star_counter.h"
#include "menus/levels/level_select_sorting_toggle.h"
#include "menus/levels/level_select_star_counter.h"
#include "menus/levels/level_select_viewer.h"
#include "menus/levels/list_header.h"
#include "menus/navigation/back_button.h"
#include "menus/packs/pack_menu_group_manager.h"
#include "progress/level_manager.h"
#include "scenes/menus/menu_page.h"
#include "services/puzzle_preview_overlay.h"
#include "services/ui/ui_kit.h"

namespace lanternfold {
namespace {

using Side = Anchors::Side;

// Heights on the level list's screen, in world units.
constexpr float kHeadingY = 4.25f, kHeaderY = 3.28f, kListY = -0.85f;

constexpr float kPackMenuWidth = 1030;

// Gives null when no pack is found, which the callers here check for. LevelManager::instance must
// exist by then.
LevelSelect* OpenPack() {
  return LevelManager::instance->GetLevelSelect(LevelSelect::loadLevelSelectID);
}

// The back arrow and the open pack's title, in a row that its caller places.
SceneObject& AddHeading(SceneObject& canvas) {
  SceneObject& row = ui::AddRow(canvas, ui::kControlHeight, 12);
  BackButton::Add(row);
  const LevelSelect* pack = OpenPack();
  // Without a pack the title is empty, but the row still offers the way back.
  ui::AddLabel(row, pack ? pack->title : "", ui::Aligned(ui::kTitle, HorizontalAlign::Left),
               &Theme::menuButtonBackground)
      .Object()
      .Add<Flexible>();
  return row;
}

void BuildPackMenuScene(SceneObject& scene) {
  SceneObject& body = MenuPage(scene).AddTitledBody("Puzzle Packs", kPackMenuWidth);
  body.AddChild("Groups").Add<PackMenuGroupManager>();
  // Replaces the theme colour that the scroll bar came with, for this menu only.
  body.GetInParents<ScrollView>()->bar->GetInChildren<Themed>()->SetThemeColor(
      &Theme::lineHighlightOverlay);
}

void BuildLevelGridScene(SceneObject& scene) {
  BackgroundPrefab(scene.AddChild("Background"));
  SceneObject& canvas = ui::AddCanvas(scene);
  SceneObject& heading = AddHeading(canvas);
  heading.Add<Anchors>(Side::Stretch, Side::Start, Insets::All(12));
  // Without a pack the scene is just the background and the heading.
  if (LevelSelect* pack = OpenPack()) {
    // Added after the title, whose flexible width pushes the stars to the far end of the row.
    heading.AddChild("Stars").SetWidth(100).Add<StarCounter>(*pack);
    ScrollView& scroll = ui::AddScrollView(canvas);
    // The grid is given the anchors too, so it can change the margins of the view it scrolls in.
    auto& margins = scroll.Object().Add<Anchors>(Insets{.bottom = 10});
    scroll.content->AddChild("Levels").Add<LevelGrid>(*pack, margins);
  }
  AddFadeOverlay(scene).HideOverlay();
}

}  // namespace

void BuildLevelListScene(SceneObject& scene) {
  BackgroundPrefab(scene.AddChild("Background"));
  // Made first because the counter and the sorting toggle both take the viewer by reference. They
  // share kHeaderY and so stand on one line above the list.
  auto& viewer = scene.AddChild("Levels").SetPosition({0, kListY, 0}).Add<LevelSelectViewer>();
  scene.AddChild("Counter").SetPosition({0, kHeaderY, 0}).Add<LevelSelectStarCounter>(viewer);
  scene.AddChild("Sorting").SetPosition({0, kHeaderY, 0}).Add<LevelSelectSortingToggle>(viewer);

  SceneObject& heading = AddHeading(ui::AddCanvas(scene));
  // The cards are placed in world units and the heading on a canvas, so its height and width are
  // converted to keep the two aligned.
  heading.SetPosition({0, kHeadingY * kCanvasUnitsPerWorldUnit, 0});
  // Asks for the header's width at each layout, so the heading follows the list when the screen
  // changes shape.
  heading.Add<CustomLayout>(
      [](SceneObject& row) { row.SetWidth(HeaderWidth() * kCanvasUnitsPerWorldUnit); });
  AddFadeOverlay(scene);
}

void AddLevelScenes(Stage& stage) {
  // The names are looked up as text. Note that "LevelSelectNew" is the list of cards and
  // "LevelSelect" the grid of squares.
  stage.AddScene("LNFLevelSelectMenu", BuildPackMenuScene);
  stage.AddScene("LevelSelectNew", BuildLevelListScene);
  stage.AddScene("LevelSelect", BuildLevelGridScene);
}

}  // namespace lanternfold
