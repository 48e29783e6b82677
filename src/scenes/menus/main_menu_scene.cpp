/*
 * Builds the title screen: the lantern with the game's name, a card of menu entries, and a version
 * label that opens the patch notes. AddTitleScreen takes the tagline and entries from its caller
 * and arranges brand and card for the orientation. The patch notes get a canvas of their own,
 * apart from the menu's.
 */
#include "scenes/menus/main_menu_scene.h"

#include "engine/input/box_collider.h"
#include "menus/info/patch_notes.h"
#include "menus/info/screen_helpers.h"
#include "menus/navigation/logo.h"
#include "play/calculators/calculator_templates.h"
#include "services/orientation.h"

namespace lanternfold {
namespace {

using Side = Anchors::Side;
using Type = MenuPage::Type;

constexpr float kLanternSize = 240;
constexpr float kEntriesWidth = 280;

// The lantern's paper is a box of nine cells, some of them solved.
void AddLantern(SceneObject& lantern) {
  // The distance between the centres of neighbouring panes. Pane {1, 0} puts its 5 at (42, 4), and
  // pane {0, 1} its 2 at (0, 42).
  constexpr Vec2 kPane{42, 38};
  constexpr float kPanesY = 4;
  const auto addLayer = [&](const char* sprite) -> SpriteRenderer& {
    return lantern.AddChild()
        .SetSize({kLanternSize, kLanternSize})
        .Add<SpriteRenderer>(Sprite::Named(sprite));
  };
  // Only the light follows the theme. The lantern's frame keeps its own colours and carries the
  // Logo.
  KeepThemed(addLayer("brand/lantern_light"), &Theme::cellMainHighlight);
  addLayer("brand/lantern").Object().Add<Logo>();

  constexpr std::pair<const char*, Vec2> kDigits[] = {
      {"2", {0, 1}}, {"9", {-1, 0}}, {"5", {1, 0}}, {"7", {0, -1}}};
  for (const auto& [digit, pane] : kDigits) {
    Text& text = ui::AddLabel(lantern, digit, {.size = 24, .weight = FontWeight::SemiBold});
    text.Object().SetPosition(ToVec3(pane * kPane + Vec2{0, kPanesY}));
  }
}

SceneObject& AddBrand(SceneObject& canvas, const std::string& tagline) {
  SceneObject& brand = canvas.AddChild("Brand");
  AddLantern(brand.AddChild().SetPosition({0, 48}));
  ui::AddLabel(brand, "Lanternfold", {.size = 50, .weight = FontWeight::SemiBold, .wraps = false})
      .Object()
      .SetPosition({0, -104});
  ui::AddLabel(brand, tagline, {.size = 18, .wraps = false}, &Theme::noteText)
      .Object()
      .SetPosition({0, -148});
  return brand;
}

// Builds the window and hands its background, text and button to PatchNotes, which fills and shows
// them. The text starts empty.
PatchNotes& AddPatchNotes(SceneObject& scene) {
  BuildDimOverlay(scene.AddChild("Dim"));
  SceneObject& panel = ui::AddCanvas(scene).AddChild("Patch Notes");
  panel.Add<BoxCollider>();
  panel.Add<StackLayout>(StackLayout::Options{.spacing = 12, .padding = Insets::All(18)});
  auto& notes = panel.Add<PatchNotes>();
  notes.backgroundImage = &panel.Add<SpriteRenderer>(Sprite::Plate(ui::kCardRadius));

  ScrollView& scroll = ui::AddScrollView(panel);
  // The scrolling text takes the height that the button leaves, so Close stays in view however
  // long the notes are.
  scroll.Object().Add<Flexible>();
  scroll.bar->Add<ScrollBarColor>();
  notes.text = &ui::AddParagraph(*scroll.content, "");
  notes.text->Object().Add<OpenHyperLink>();
  notes.button = &ui::AddButton(panel, "Close", [&notes] { notes.ShowPatchNotes(false); });
  return notes;
}

// The label's box collider makes its whole 110 by 30 area respond, not just the letters.
void AddVersionLabel(SceneObject& canvas, PatchNotes& notes) {
  SceneObject& label = canvas.AddChild("Version").SetSize({110, 30});
  label.Add<Anchors>(Side::Center, Side::End, Insets::All(4));
  label.Add<BoxCollider>();
  auto& button = label.Add<PatchNotesButton>();
  button.patchNotes = &notes;
  button.text = &label.Add<Text>("", ui::kCaption);
}

}  // namespace

void AddTitleScreen(MenuPage& page, const std::string& tagline,
                    std::initializer_list<MenuPage::Entry> entries) {
  SceneObject& brand = AddBrand(page.canvas, tagline);
  SceneObject& card = page.AddEntryCard(page.canvas, entries);
  // Runs again when the canvas is laid out, so it sets scale and position in both branches and
  // nothing is left over from the other orientation. The entries' width comes first, since the
  // sums below read the card's size.
  page.canvas.Add<CustomLayout>([&brand, &card](SceneObject& canvas) {
    card.SetWidth(std::min(kEntriesWidth, canvas.Size().x - 36));
    if (IsLandscape()) {
      brand.SetScale(1).SetPosition({-175, 8});
      card.SetPosition({175, 0});
      return;
    }
    constexpr float kBrandHeight = 330, kTop = 272, kBottom = -256;
    const float cardTop = kBottom + card.Size().y;
    // Fits the brand between kTop and a gap of 20 above the card, without letting it grow wider
    // than the card allows. A card 280 wide and 300 high has its top at 44, so the scale is
    // min(208 / 330, 280 / 300), about 0.63. The brand is then centred at 168 and the card at
    // -106.
    const float scale = std::min((kTop - cardTop - 20) / kBrandHeight, card.Size().x / 300);
    brand.SetScale(scale).SetPosition({0, (kTop + cardTop + 20) / 2});
    card.SetPosition({0, (kBottom + cardTop) / 2});
  });
}

void BuildMainMenuScene(SceneObject& scene) {
  MenuPage page(scene);
  AddTitleScreen(page, "Variant sudoku",
                 {{Type::ContinueLastPlayed, "Continue", "resume"},
                  {Type::Play, "Play", "grid"},
                  {Type::Instructions, "How to Play", "book"},
                  {Type::Settings, "Settings", "settings"},
                  {Type::PrivacyPolicy, "Privacy", "shield"},
                  {Type::Quit, "Quit", "quit"}});
  // The notes are built first, as the argument, because the version button needs them to open.
  AddVersionLabel(page.canvas, AddPatchNotes(scene));
}

}  // namespace lanternfold
