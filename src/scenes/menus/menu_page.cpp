/*
 * Builds the frame that the menu screens share, and the buttons on it. The constructor lays the
 * background, fade, canvas and menu container; AddTitledBody then puts a page on the canvas and
 * returns the column that a scene builder fills. Every kind of entry goes through AddEntry, which
 * makes the button and records it in the menu's list, so navigation order is settled in one place.
 */
#include "scenes/menus/menu_page.h"

#include "board/background.h"
#include "engine/input/box_collider.h"
#include "services/puzzle_preview_overlay.h"

namespace lanternfold {
namespace {

using Side = Anchors::Side;

// Below the dim that the patch notes and the popups draw behind themselves.
constexpr int kCanvasOrder = 20;
constexpr float kEntryHeight = 42;
constexpr float kIconSize = 20;
constexpr float kEntryPadding = 13;

SceneObject& AddGround(SceneObject& scene) {
  BackgroundPrefab(scene.AddChild("Background"));
  AddFadeOverlay(scene);
  return ui::AddCanvas(scene, kCanvasOrder);
}

}  // namespace

MenuPage::MenuPage(SceneObject& root)
    : scene(root), canvas(AddGround(root)), menu(root.AddChild("Menu").Add<MenuContainer>()) {}

SceneObject& MenuPage::AddTitledBody(const std::string& title, float width) {
  page_ = &canvas.AddChild("Page");
  page_->Add<Anchors>(Insets{10, 27, 10, 16}).maxSize.x = width;
  page_->Add<StackLayout>(StackLayout::Options{.spacing = ui::kGap});

  SceneObject& heading = ui::AddRow(*page_, ui::kControlHeight, 12);
  MenuButton& back = AddPlatedEntry(heading, {Type::BackButtonSettings, "", "back"});
  back.Object().SetWidth(ui::kControlHeight).SetName("Back");
  // AddEntry anchors icons to the left, so the arrow is moved to the middle of its square plate
  // here. The icon pointer is set because the entry names an icon.
  back.icon->Object().Get<Anchors>()->horizontal = Side::Center;
  // Set only once the arrow is in the list; from here on AddEntry inserts ahead of it.
  hasBackEntry_ = true;

  auto& text = heading.AddChild().Add<Text>(title, ui::Aligned(ui::kTitle, HorizontalAlign::Left));
  text.Object().Add<Flexible>();
  menu.buttonTitles.push_back(&text);

  ScrollView& scroll = ui::AddScrollView(*page_, 10, {.top = ui::kGap});
  scroll.Object().Add<Flexible>();
  return *scroll.content;
}

// Needs AddTitledBody first, since the row is added to the page that it creates.
SceneObject& MenuPage::AddFooterRow() { return ui::AddRow(*page_); }

MenuButton& MenuPage::AddEntry(SceneObject& parent, const Entry& entry) {
  SceneObject& object = parent.AddChild(entry.label).SetHeight(kEntryHeight);
  object.Add<BoxCollider>();
  auto& button = object.Add<MenuButton>();
  button.buttonType = entry.type;
  button.backgroundSR = &object.AddChild().Add<SpriteRenderer>(Sprite::Plate(ui::kControlRadius));
  button.backgroundSR->Object().Add<Anchors>();

  TextStyle style = ui::kLabel;
  Insets room = Insets::Sides(6, 2);
  if (entry.icon) {
    SceneObject& icon = object.AddChild().SetSize({kIconSize, kIconSize});
    icon.Add<Anchors>(Side::Start, Side::Center, Insets::Sides(kEntryPadding, 0));
    button.icon = &icon.Add<SpriteRenderer>(Sprite::Named(std::string("icons/") + entry.icon));
    style.size = 16;
    style.horizontal = HorizontalAlign::Left;
    // Padding, icon and padding again: 13 + 20 + 13 leaves 46 to the left of the label.
    room.left = kIconSize + 2 * kEntryPadding;
  }
  button.text = &object.AddChild().Add<Text>(entry.label, style);
  button.text->Object().Add<Anchors>(room);

  // With the back arrow in the list, a new entry goes just before the end: [back] becomes [A,
  // back], then [A, B, back]. Without it, entries are appended.
  menu.buttons.insert(menu.buttons.end() - (hasBackEntry_ ? 1 : 0), &button);
  return button;
}

SceneObject& MenuPage::AddEntryCard(SceneObject& parent, std::initializer_list<Entry> entries) {
  SceneObject& card = ui::AddCard(parent, 2, Insets::All(ui::kGap));
  for (const Entry& entry : entries) AddEntry(card, entry);
  return card;
}

void MenuPage::AddEntryButtons(SceneObject& row, std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries) AddPlatedEntry(row, entry).Object().Add<Flexible>();
}

MenuButton& MenuPage::AddPlatedEntry(SceneObject& parent, const Entry& entry) {
  MenuButton& button = AddEntry(parent, entry);
  // This plate is on the entry's own object and follows the theme, apart from backgroundSR, which
  // AddEntry put on a child.
  KeepThemed(button.Object().Add<SpriteRenderer>(Sprite::Plate(ui::kControlRadius)),
             &Theme::toolBackground);
  return button;
}

}  // namespace lanternfold
