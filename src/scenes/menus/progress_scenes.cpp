/*
 * Builds the screens for marking or erasing progress by pack and for moving it between devices
 * with a code. Both start from a MenuPage, add the component that does the work to its body, and
 * hand that component pointers to the parts created around it. Buttons on the page are menu
 * entries whose type names the action; the one that confirms an overwrite sits in a popup and
 * calls LevelSyncManager directly.
 */
#include "scenes/menus/progress_scenes.h"

#include "engine/input/box_collider.h"
#include "engine/layout/grid_layout.h"
#include "menus/settings/progress_level_select_toggle.h"
#include "menus/settings/progress_settings.h"
#include "menus/sync/level_sync_manager.h"
#include "menus/sync/sync_code.h"
#include "play/calculators/calculator_templates.h"
#include "play/screen/popup/popup_message.h"
#include "progress/cloud/cloud_link.h"
#include "progress/cloud/cloud_manager.h"
#include "progress/level_manager.h"
#include "scenes/menus/menu_page.h"
#include "services/ui/form_kit.h"
#include "support/text.h"

namespace lanternfold {
namespace {

using Type = MenuPage::Type;

// Also the width of the checkmark box, so that the box comes out square.
constexpr float kPackRowHeight = 32;

// Fills one row of the pack grid and gives the toggle pointers to its parts. The texts start
// empty. The box has a fixed width and the title takes the rest.
void PackToggleTemplate(SceneObject& row) {
  row.Add<BoxCollider>();
  row.Add<StackLayout>(StackLayout::Options{.axis = Axis::Horizontal, .spacing = 3});
  auto& toggle = row.Add<ProgressLevelSelectToggle>();

  SceneObject& box = row.AddChild().SetWidth(kPackRowHeight);
  toggle.checkmarkBackground = &box.Add<SpriteRenderer>(Sprite::Plate(ui::kControlRadius));
  toggle.checkmarkText = &box.Add<Text>("", ui::kHeading);

  SceneObject& title = row.AddChild();
  title.Add<Flexible>();
  TextStyle style = ui::Aligned(ui::kLabel, HorizontalAlign::Left);
  style.margins = Insets::Sides(10, 0);
  toggle.textBackground = &title.Add<SpriteRenderer>(Sprite::Plate(ui::kControlRadius));
  toggle.levelSelectText = &title.Add<Text>("", style);
}

Text& AddNote(SceneObject& parent, std::string text) {
  TextStyle style = ui::kParagraph;
  style.size = 12;
  return ui::AddParagraph(parent, std::move(text), style, &Theme::noteText);
}

SceneObject& AddTitledCard(SceneObject& body, std::string title) {
  SceneObject& card = ui::AddCard(body);
  ui::AddLabel(card, std::move(title), ui::Aligned(ui::kHeading, HorizontalAlign::Left));
  return card;
}

// Joins the titles of the packs whose ID has a style code, as in "A, B". It reads
// LevelManager::instance without a test, so the services must be up before the sync screen is
// built.
std::string CarriedPackTitles() {
  std::vector<std::string> titles;
  for (const LevelSelect* pack : LevelManager::instance->GetLevelSelects()) {
    if (sync_code::GetStyleCode(pack->levelSelectID)) titles.push_back(pack->title);
  }
  return Join(titles, ", ");
}

PopupMessage& AddPopup(SceneObject& canvas) {
  return PopupMessage::Build(canvas.AddChild(), PopupMessage::Kind::MenuScreen);
}

}  // namespace

void BuildProgressSettingsScene(SceneObject& scene) {
  MenuPage page(scene);
  SceneObject& body = page.AddTitledBody("Progress", MenuPage::kWide);
  AddNote(body, "Select packs to mark for replay with hollow stars, or to erase.");

  auto& progress = body.Add<ProgressSettings>();
  // This builder makes no rows itself: it hands over the function that fills one, and the grid to
  // hold them.
  progress.levelSelectTogglePrefab = PackToggleTemplate;
  progress.content = &body.AddChild("Packs");
  progress.content->Add<GridLayout>(GridLayout::Options{.cellSize = {190, kPackRowHeight},
                                                        .spacing = {10, 6},
                                                        .widensCells = true,
                                                        .fitsContent = true});

  // The order of adding sets the order of navigation: About, Apply, Erase, Remove, then the back
  // arrow.
  page.AddEntryButtons(page.AddFooterRow(), {{Type::HollowStarsInfo, "About Hollow Stars"},
                                             {Type::ApplyHollowStars, "Apply Hollow Stars"}});
  page.AddEntryButtons(page.AddFooterRow(), {{Type::EraseProgress, "Erase Progress"},
                                             {Type::RemoveHollowStars, "Remove Hollow Stars"}});
}

void BuildSyncSettingsScene(SceneObject& scene) {
  MenuPage page(scene);
  SceneObject& body = page.AddTitledBody("Sync Code", 480);
  auto& sync = body.Add<LevelSyncManager>();
  sync.hiddenWord = "zapboard";

  // The editor edition runs without a CloudManager, so the instance is tested along with the text.
  // The card is left out unless both are there.
  if (const std::optional<std::string> dangling = cloud_link::DanglingText();
      dangling && CloudManager::instance) {
    AddNote(AddTitledCard(body, "Shared folder"), *dangling);
  }

  SceneObject& own = AddTitledCard(body, "Your code");
  AddNote(own, "It carries the levels you have completed, but not your times, in these packs: " +
                   CarriedPackTitles() + ".");
  sync.codeText = &ui::AddParagraph(own, "", {.size = 14, .weight = FontWeight::SemiBold});
  page.AddEntryButtons(ui::AddRow(own), {{Type::CopyCodeToClipboard, "Copy Code"}});

  SceneObject& other = AddTitledCard(body, "From another device");
  AddNote(other,
          "<b>Merge</b> adds the code's levels to yours. <b>Overwrite</b> replaces your progress "
          "with them, and clears all the other packs too.");
  sync.codeField = &ui::AddTextField(other, "Enter a code");
  page.AddEntryButtons(ui::AddRow(other),
                       {{Type::MergeSync, "Merge"}, {Type::OverwriteSync, "Overwrite"}});

  // The page's canvas lies below the dim, so the popups get a canvas of their own.
  BuildDimOverlay(scene.AddChild("Dim"));
  SceneObject& popups = ui::AddCanvas(scene);
  sync.overwritePopupObj = &AddPopup(popups);
  sync.overwritePopupObj->closeButton->label->SetText("Cancel");
  // The close button was relabelled as the way out, and this added button goes ahead. Its lambda
  // refers to the component on the scene's body, which outlasts this function.
  ui::AddButton(
      sync.overwritePopupObj->Object(), "Yes, overwrite", [&sync] { sync.OverwriteProgress(); },
      ui::ButtonKind::Plain);
  sync.customPopupObj = &AddPopup(popups);
}

}  // namespace lanternfold
