/*
 * Builds the settings screens: the list that leads to the others, then gameplay, presets, video
 * and themes. Each builder starts a MenuPage and fills its titled body. Option rows share one
 * shape, a caption, a value and a help button or an equal gap, on a card that rescales its texts
 * with its width. Rows and entries carry an option or a type, and the components they are given
 * act on it.
 */
#include "scenes/menus/settings_scenes.h"

#include "engine/input/box_collider.h"
#include "engine/layout/grid_layout.h"
#include "menus/info/screen_helpers.h"
#include "menus/settings/settings_menu_button.h"
#include "menus/settings/theme_thumbnail_container.h"
#include "scenes/menus/menu_page.h"
#include "services/game_manager.h"
#include "services/ui/form_kit.h"

namespace lanternfold {
namespace {

using Option = SettingsOption;
using Type = MenuPage::Type;

constexpr float kRowHeight = 38;
constexpr float kRowGap = 6;
constexpr float kQuestionWidth = 26;
// The weight does double duty: ScaleTextsWithWidth takes a text of this weight for a value and the
// rest for captions.
constexpr TextStyle kValueStyle{.size = 12, .weight = FontWeight::SemiBold, .minSize = 7};

// The editor edition has no packs, and none of the screens about them.
bool IsEditor() { return EditionOf(GameManager::instance->gameID).isEditor; }

// Captions and values shrink together on a narrow screen, so that the rows stay alike.
void ScaleTextsWithWidth(SceneObject& card) {
  // The texts are looked up when the layout runs, so rows added to the card later are covered too.
  // Sizes start from the constants, not from the current style, so a second run doesn't shrink
  // them again.
  card.Add<CustomLayout>([](SceneObject& self) {
    // The one unit of slack keeps a card of 399.5 at full size. At 398 a value goes from 12 to 12
    // * 0.76 = 9.12.
    const float scale = self.Size().x < MenuPage::kNarrow - 1 ? 0.76f : 1;
    for (Text* text : self.GetAllInChildren<Text>()) {
      const bool isValue = text->Style().weight == kValueStyle.weight;
      text->Set(&TextStyle::size, (isValue ? kValueStyle.size : ui::kLabel.size) * scale);
    }
  });
}

SceneObject& AddRowsCard(SceneObject& body) {
  SceneObject& card = ui::AddCard(body, kRowGap, {12, 10, 10, 10});
  ScaleTextsWithWidth(card);
  return card;
}

SceneObject& AddCaptionedRow(SceneObject& card, std::string_view caption) {
  SceneObject& row = ui::AddRow(card, kRowHeight, kRowGap);
  SceneObject& label = row.AddChild();
  label.Add<Text>(std::string(caption), ui::Aligned(ui::kLabel, HorizontalAlign::Left));
  label.Add<MenuLabel>();
  label.Add<Flexible>();
  return row;
}

// Plate is the component that runs the button. It is added last, because it takes the sprite and
// the text made before it.
template <class Plate>
SceneObject& AddRowPlate(SceneObject& row, Option option, std::string name, std::string label) {
  SceneObject& object = row.AddChild(std::move(name));
  object.Add<BoxCollider>();
  auto& plate = object.Add<SpriteRenderer>(Sprite::Plate(ui::kControlRadius));
  auto& text = object.AddChild().Add<Text>(std::move(label), kValueStyle);
  text.Object().Add<Anchors>(Insets::Sides(4, 2));
  object.Add<Plate>(option, plate, text);
  return object;
}

// A row without help keeps the room, so that the values line up.
void AddQuestion(SceneObject& row, Option option) {
  // The name is used only when there is help. Either way the slot is 26 wide, since SetWidth
  // applies to whichever object the condition picks.
  const std::string name = std::string(SettingsTitle(option)) + " Help";
  (SettingsHelp(option).empty() ? row.AddChild()
                                : AddRowPlate<SettingsMenuButtonQuestion>(row, option, name, "?"))
      .SetWidth(kQuestionWidth);
}

// Both gameplay pages come from here and differ in their title, their options and the entry that
// leads to the other page.
void BuildGameplayPage(SceneObject& scene, const std::string& title,
                       std::initializer_list<Option> options, MenuPage::Entry turnPage) {
  MenuPage page(scene);
  SceneObject& card = AddRowsCard(page.AddTitledBody(title, MenuPage::kWide));
  for (const Option option : options) {
    const std::string name(SettingsTitle(option));
    SceneObject& row = AddCaptionedRow(card, name);
    AddRowPlate<SettingsMenuButton>(row, option, name, "").Add<Flexible>();
    AddQuestion(row, option);
  }
  // In the editor, an entry for the defaults takes the place of the one for the presets.
  const MenuPage::Entry reset = IsEditor() ? MenuPage::Entry{Type::DefaultSettings, "Defaults"}
                                           : MenuPage::Entry{Type::Presets, "Presets"};
  page.AddEntryButtons(page.AddFooterRow(), {turnPage, reset});
}

}  // namespace

void BuildSettingsScene(SceneObject& scene) {
  MenuPage page(scene);
  SceneObject& body = page.AddTitledBody("Settings");
  page.AddEntryCard(body, {{Type::GameplaySettings, "Gameplay", "settings"},
                           {Type::ThemeSettings, "Theme", "palette"},
                           {Type::VideoSettings, "Video", "display"}});
  if (IsEditor()) return;
  page.AddEntryCard(body, {{Type::ProgressSettings, "Progress", "star"},
                           {Type::SyncProgress, "Sync Code", "sync"}});
}

void BuildGameplaySettingsScene(SceneObject& scene) {
  BuildGameplayPage(
      scene, "Gameplay 1/2",
      {Option::DisplayTimer, Option::HighlightErrors, Option::HighlightRestrictedCells,
       Option::HighlightMatchingNumbers, Option::RemoveRestrictedNotes, Option::DoubleNotation,
       Option::DefaultNoteType, Option::DefaultNumberEntry, Option::NotesSize},
      {Type::NextPage, "Next Page"});
}

void BuildGameplaySettings2Scene(SceneObject& scene) {
  BuildGameplayPage(scene, "Gameplay 2/2",
                    {Option::ControlMode, Option::DraggingSelection, Option::DisplayX,
                     Option::PuzzleLayout, Option::InvertNumberPad, Option::InvertTraditional,
                     Option::EraserPosition, Option::EraserTap},
                    {Type::PreviousPage, "Previous Page"});
}

void BuildPresetsScene(SceneObject& scene) {
  MenuPage page(scene);
  SceneObject& body = page.AddTitledBody("Presets");
  // Each preset has a card to itself, with its one entry on top and the description below it.
  const auto addPreset = [&](const MenuPage::Entry& entry, const char* description) {
    SceneObject& card = page.AddEntryCard(body, {entry});
    ui::AddParagraph(card, description, ui::kParagraph, &Theme::noteText)
        .Set(&TextStyle::margins, Insets{13, 6, 13, 8});
  };
  addPreset({Type::DefaultPreset, "Default", "undo"},
            "Every setting as it was on the first day: mistakes are shown, and the board helps you "
            "see what a cell can be.");
  addPreset({Type::WebAppPreset, "Web App", "display"},
            "A quieter board, like solving in a browser: no highlights, only repeated digits count "
            "as mistakes, and your notes stay as you wrote them.");
}

void BuildVideoSettingsScene(SceneObject& scene) {
  MenuPage page(scene);
  SceneObject& card = AddRowsCard(page.AddTitledBody("Video"));
  for (const Option option : {Option::FullscreenToggle, Option::PerformanceSetting}) {
    SceneObject& row = AddCaptionedRow(card, SettingsTitle(option));
    MenuButton& entry = page.AddEntry(row, {Type::SettingsOption, ""});
    // Both rows use the same entry type, so this field tells them apart.
    entry.settingsOption = option;
    // AddEntry styled the text as a label. The value style also brings the weight that
    // ScaleTextsWithWidth looks for.
    entry.text->SetStyle(kValueStyle);
    entry.Object().Add<Flexible>(1.4f);
    AddQuestion(row, option);
  }

  SceneObject& row = AddCaptionedRow(card, "Window Size");
  Dropdown& sizes = ui::AddDropdown(row, "Custom");
  sizes.Object().Add<Flexible>(1.4f);
  // Binds to the MenuContainer, which stays in the scene, and not to page, which ends with this
  // function.
  sizes.onValueChanged = [&menu = page.menu](int) { menu.ChangeResolution(); };
  page.menu.resolutionDropdown = &sizes;
  // No setting stands behind this row, but the slot is still needed to end the dropdown level with
  // the values above.
  AddQuestion(row, Option::None);
}

void BuildThemeSettingsScene(SceneObject& scene) {
  MenuPage page(scene);
  SceneObject& body = page.AddTitledBody("Theme", MenuPage::kWide);
  auto& themes = body.Add<ThemeThumbnailContainer>();
  themes.content = &body.AddChild("Thumbnails");
  auto& grid = themes.content->Add<GridLayout>(GridLayout::Options{
      .spacing = {10, 10}, .padding = Insets::All(3), .widensCells = true, .fitsContent = true});
  // Picks the thumbnail size from the column's width: at 399 the cells are 110 by 92, from 400 on
  // they are 170 by 120. The captured grid is a component in the scene, so the reference outlasts
  // this function.
  body.Add<CustomLayout>([&grid](SceneObject& column) {
    grid.options.cellSize = column.Size().x < MenuPage::kNarrow ? Vec2{110, 92} : Vec2{170, 120};
  });
  // Created inactive, with its height already set, and handed to the thumbnail container.
  themes.puzzlePreviewContainer = &body.AddChild("Sample").SetHeight(220).SetActive(false);
}

}  // namespace lanternfold
