#pragma once

// Ready-made pieces in the game's look, in canvas units. Each adds a child to `parent`, gives it a
// fitting height, and follows the theme. Placing it is left to a stack, a grid or Anchors.

#include <functional>
#include <string>

#include "engine/layout/anchors.h"
#include "engine/layout/canvas.h"
#include "engine/layout/stack_layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "services/theme/themed.h"

namespace lanternfold::ui {

inline constexpr float kControlHeight = 36;
inline constexpr float kControlRadius = 8;
inline constexpr float kCardRadius = 12;
inline constexpr float kGap = 8;

// Laid over a scene behind a panel that wants an answer.
inline constexpr Color kScrim{0, 0, 0, 0.4f};

// Labels shrink to fit their box; paragraphs grow their box.
inline constexpr TextStyle kTitle{.size = 26, .weight = FontWeight::SemiBold, .minSize = 14};
inline constexpr TextStyle kHeading{.size = 17, .weight = FontWeight::SemiBold, .minSize = 10};
inline constexpr TextStyle kLabel{.size = 14, .weight = FontWeight::Medium, .minSize = 8};
inline constexpr TextStyle kCaption{.size = 12, .minSize = 8};
inline constexpr TextStyle kParagraph{.size = 14,
                                      .horizontal = HorizontalAlign::Left,
                                      .vertical = VerticalAlign::Top,
                                      .lineSpacing = 0.15f};

constexpr TextStyle Aligned(TextStyle style, HorizontalAlign horizontal) {
  style.horizontal = horizontal;
  return style;
}

SceneObject& AddCanvas(SceneObject& parent, int sortingOrder = Canvas::kDefaultOrder);

// A column is as high as its children, and stretches them to its width.
SceneObject& AddColumn(SceneObject& parent, float spacing = kGap, Insets padding = {});
// A row stretches its children to its height; those marked Flexible share its spare width.
SceneObject& AddRow(SceneObject& parent, float height = kControlHeight, float spacing = kGap);
// A column on a rounded plate.
SceneObject& AddCard(SceneObject& parent, float spacing = kGap, Insets padding = Insets::All(14));
// Its `content` is a column.
ScrollView& AddScrollView(SceneObject& parent, float spacing = kGap, Insets padding = {});

SpriteRenderer& AddPlate(SceneObject& parent, ThemeColor color, float radius = kCardRadius);
// `name` is a file of assets/Sprites/icons.
SpriteRenderer& AddIcon(SceneObject& parent, const std::string& name, float size,
                        ThemeColor color = &Theme::menuTools);
Text& AddLabel(SceneObject& parent, std::string text, const TextStyle& style = kLabel,
               ThemeColor color = &Theme::givenText);
Text& AddParagraph(SceneObject& parent, std::string text, const TextStyle& style = kParagraph,
                   ThemeColor color = &Theme::givenText);

enum class ButtonKind {
  Accent,  // The thing to do here.
  Plain,
};

Button& AddButton(SceneObject& parent, std::string label, std::function<void()> onClick,
                  ButtonKind kind = ButtonKind::Accent);

// Gives a Button, or a widget derived from one, a plate on its object and a label over it.
void DressButton(Button& button, ThemeColor plateColor, std::string label);

}  // namespace lanternfold::ui
