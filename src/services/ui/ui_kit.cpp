/*
 * Assembles widgets out of scene objects: a piece becomes a child of the parent, receives its
 * components and is handed back by reference so that the caller can adjust it. Larger pieces reuse
 * smaller ones, as cards and scroll contents start as columns, paragraphs as labels, and a button
 * gets its text from AddLabel. Colours travel as pointers to Theme members and are handed to
 * KeepThemed, so callers pick a role in the theme and not a fixed colour.
 */
#include "services/ui/ui_kit.h"

#include "engine/input/box_collider.h"
#include "services/frame_manager.h"

namespace lanternfold::ui {
namespace {

constexpr float kDefaultWidth = 140;
constexpr float kBarWidth = 5;
constexpr float kBarReach = 6;  // How far beside the thin bar a press still grabs it.

ThemeColor PlateColorOf(ButtonKind kind) {
  return kind == ButtonKind::Accent ? &Theme::cellMainHighlight : &Theme::toolBackground;
}

// The object is 5 + 6 = 11 units wide. The thumb's left inset of 6 leaves 5 of them to be seen,
// and the rest only widens the area for the press.
SceneObject& AddScrollBar(SceneObject& window) {
  SceneObject& bar = window.AddChild("Scroll Bar").SetWidth(kBarWidth + kBarReach);
  bar.Add<BoxCollider>();
  SceneObject& thumb = bar.AddChild();
  thumb.Add<Anchors>(Insets{.left = kBarReach});
  KeepThemed(thumb.Add<SpriteRenderer>(Sprite::Disc()), &Theme::menuButtonBackground, 0.2f);
  return bar;
}

}  // namespace

SceneObject& AddCanvas(SceneObject& parent, int sortingOrder) {
  SceneObject& canvas = parent.AddChild("Canvas");
  canvas.Add<Canvas>(sortingOrder);
  return canvas;
}

SceneObject& AddColumn(SceneObject& parent, float spacing, Insets padding) {
  SceneObject& column = parent.AddChild().SetWidth(kDefaultWidth);
  column.Add<StackLayout>(
      StackLayout::Options{.spacing = spacing, .padding = padding, .fitsContent = true});
  return column;
}

SceneObject& AddRow(SceneObject& parent, float height, float spacing) {
  SceneObject& row = parent.AddChild().SetSize({kDefaultWidth, height});
  row.Add<StackLayout>(StackLayout::Options{.axis = Axis::Horizontal, .spacing = spacing});
  return row;
}

SceneObject& AddCard(SceneObject& parent, float spacing, Insets padding) {
  SceneObject& card = AddColumn(parent, spacing, padding);
  KeepThemed(card.Add<SpriteRenderer>(Sprite::Plate(kCardRadius)), &Theme::cellBackground);
  return card;
}

ScrollView& AddScrollView(SceneObject& parent, float spacing, Insets padding) {
  // The square of 140 by 140 is only a starting size for the caller to replace.
  SceneObject& window = parent.AddChild("Scroll View").SetSize({kDefaultWidth, kDefaultWidth});
  SceneObject& content = AddColumn(window, spacing, padding);
  auto& scroll = window.Add<ScrollView>();
  scroll.content = &content;
  scroll.bar = &AddScrollBar(window);
  // This must stay the same sum as the width set in AddScrollBar, or the room kept free no longer
  // matches the bar.
  scroll.barRoom = kBarWidth + kBarReach;
  return scroll;
}

SpriteRenderer& AddPlate(SceneObject& parent, ThemeColor color, float radius) {
  return KeepThemed(parent.AddChild().Add<SpriteRenderer>(Sprite::Plate(radius)), color);
}

SpriteRenderer& AddIcon(SceneObject& parent, const std::string& name, float size,
                        ThemeColor color) {
  SceneObject& object = parent.AddChild().SetSize({size, size});
  return KeepThemed(object.Add<SpriteRenderer>(Sprite::Named("icons/" + name)), color);
}

Text& AddLabel(SceneObject& parent, std::string text, const TextStyle& style, ThemeColor color) {
  // The box is half as high again as the font, so size 14 gets a height of 21.
  SceneObject& object = parent.AddChild().SetSize({kDefaultWidth, style.size * 1.5f});
  return KeepThemed(object.Add<Text>(std::move(text), style), color);
}

Text& AddParagraph(SceneObject& parent, std::string text, const TextStyle& style,
                   ThemeColor color) {
  Text& paragraph = AddLabel(parent, std::move(text), style, color);
  // Overrides the limit of a style meant for labels, such as the 8 of kLabel, so that the text
  // does not shrink while FitTextHeight fits the box to it.
  paragraph.Set(&TextStyle::minSize, 0);
  paragraph.Object().Add<FitTextHeight>();
  return paragraph;
}

Button& AddButton(SceneObject& parent, std::string label, std::function<void()> onClick,
                  ButtonKind kind) {
  // The object takes the label as its name, so the string may be moved only in the call after this
  // one.
  auto& button = parent.AddChild(label).Add<Button>(std::move(onClick));
  DressButton(button, PlateColorOf(kind), std::move(label));
  return button;
}

void DressButton(Button& button, ThemeColor plateColor, std::string label) {
  // Replaces a size set earlier, so a caller who wants another one sets it after dressing the
  // button.
  SceneObject& object = button.Object().SetSize({kDefaultWidth, kControlHeight});
  object.Add<UIButtonFrameManagerHelper>();
  button.plate = &KeepThemed(object.Add<SpriteRenderer>(Sprite::Plate(kControlRadius)), plateColor);
  button.label = &AddLabel(object, std::move(label));
  button.label->Object().Add<Anchors>(Insets::Sides(8, 2));
}

}  // namespace lanternfold::ui
