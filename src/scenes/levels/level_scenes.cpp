#include "scenes/levels/level_scenes.h"

#include "board/background.h"
#include "menus/levels/grid/level_grid.h"
#include "menus/levels/grid/star_counter.h"
#include "menus/levels/level_select_sorting_toggle.h"
#include "menus/levels/level_select_star_counter.h"
#include "menus/levels/level_select_viewer.h"
#include "menus/levels/list_header.h"
#include "menus/packs/pack_menu_group_manager.h"
#include "progress/level_manager.h"
#include "services/game_manager.h"
#include "services/puzzle_preview_overlay.h"
#include "services/ui/ui_kit.h"

namespace lanternfold {
namespace {

using Side = Anchors::Side;

// Heights on the level list's screen, in world units.
constexpr float kHeadingY = 4.25f, kHeaderY = 3.28f, kListY = -0.85f;

const LevelSelect* OpenPack() {
  return LevelManager::instance->GetLevelSelect(LevelSelect::loadLevelSelectID);
}

// The back arrow and a title, in a row that its caller places.
SceneObject& AddHeading(SceneObject& canvas, std::string title, std::string back) {
  SceneObject& row = ui::AddRow(canvas);
  ui::AddIconButton(row, "back", [back] { GameManager::FadeToScene(back); });
  ui::AddLabel(row, std::move(title), ui::Aligned(ui::kTitle, HorizontalAlign::Left))
      .Object()
      .Add<Flexible>();
  return row;
}

}  // namespace

void BuildPackMenuScene(SceneObject& scene) {
  BackgroundPrefab(scene.AddChild("Background"));
  SceneObject& page = ui::AddCanvas(scene).AddChild("Page");
  page.Add<Anchors>(Insets{8, 27, 8, 0}).maxSize.x = 1000;
  AddHeading(page, "Puzzle Packs", "MainMenu").Add<Anchors>(Side::Stretch, Side::Start);
  ScrollView& menu = ui::AddScrollView(page);
  menu.Object().Add<Anchors>(Insets{.top = 52});
  menu.content->AddChild("Groups").Add<PackMenuGroupManager>();
  AddFadeOverlay(scene).HideOverlay();
}

void BuildLevelListScene(SceneObject& scene) {
  BackgroundPrefab(scene.AddChild("Background"));
  auto& viewer = scene.AddChild("Levels").SetPosition({0, kListY, 0}).Add<LevelSelectViewer>();
  scene.AddChild("Counter").SetPosition({0, kHeaderY, 0}).Add<LevelSelectStarCounter>(viewer);
  scene.AddChild("Sorting").SetPosition({0, kHeaderY, 0}).Add<LevelSelectSortingToggle>(viewer);

  const LevelSelect* pack = OpenPack();
  SceneObject& heading =
      AddHeading(ui::AddCanvas(scene), pack ? pack->title : "", "LevelSelectMenu");
  heading.SetPosition({0, kHeadingY * kCanvasUnitsPerWorldUnit, 0});
  heading.Add<CustomLayout>(
      [](SceneObject& row) { row.SetWidth(HeaderWidth() * kCanvasUnitsPerWorldUnit); });
  AddFadeOverlay(scene);
}

void BuildLevelGridScene(SceneObject& scene) {
  BackgroundPrefab(scene.AddChild("Background"));
  SceneObject& canvas = ui::AddCanvas(scene);
  const LevelSelect* pack = OpenPack();
  SceneObject& heading = AddHeading(canvas, pack ? pack->title : "", "LevelSelectMenu");
  heading.Add<Anchors>(Side::Stretch, Side::Start, Insets::All(12));
  if (pack) {
    heading.AddChild("Stars").SetWidth(100).Add<StarCounter>(*pack);
    ScrollView& scroll = ui::AddScrollView(canvas);
    auto& margins = scroll.Object().Add<Anchors>(Insets{.bottom = 10});
    scroll.content->AddChild("Levels").Add<LevelGrid>(*pack, margins);
  }
  AddFadeOverlay(scene).HideOverlay();
}

}  // namespace lanternfold
