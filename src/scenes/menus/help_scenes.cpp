/*
 * Turns plain text files into help pages and builds the menu that leads to them. A page's text is
 * split into lines, and a line becomes a card heading, a table row or a paragraph according to its
 * marks. Table rows size themselves by a layout of their own, because their two cells can differ
 * in height.
 */
#include "scenes/menus/help_scenes.h"

#include "engine/platform.h"
#include "scenes/menus/menu_page.h"
#include "support/text.h"

namespace lanternfold {
namespace {

using Side = Anchors::Side;
using Type = MenuPage::Type;

constexpr float kIconSize = 22;
constexpr float kKeysShare = 0.34f;
constexpr float kColumnGap = 12;

// "@book" gives the sprite named "book" in a fixed square, and any other head gives a semibold
// paragraph.
SceneObject& AddRowHead(SceneObject& row, std::string_view head) {
  if (!head.starts_with('@')) {
    TextStyle style = ui::kParagraph;
    style.weight = FontWeight::SemiBold;
    return ui::AddParagraph(row, std::string(head), style).Object();
  }
  SceneObject& icon = row.AddChild().SetSize({kIconSize, kIconSize});
  KeepThemed(icon.Add<SpriteRenderer>(Sprite::Named(std::string(head.substr(1)))),
             &Theme::givenText);
  return icon;
}

void AddTableRow(SceneObject& card, std::string_view head, std::string_view meaning) {
  SceneObject& row = card.AddChild();
  SceneObject& left = AddRowHead(row, head);
  left.Add<Anchors>(Side::Start, Side::Start);
  SceneObject& right = ui::AddParagraph(row, std::string(meaning)).Object();
  right.Add<Anchors>(Side::End, Side::Start);

  // The order matters: the right cell gets what the left one leaves, and the height is known only
  // after both widths are set. In a row of 500, a text head gets 170 and the meaning 500 - 170 -
  // 12 = 318. An icon keeps its 22, which leaves 466.
  row.Add<CustomLayout>([&left, &right](SceneObject& self) {
    if (left.Get<Text>()) left.SetWidth(self.Size().x * kKeysShare);
    right.SetWidth(self.Size().x - left.Size().x - kColumnGap);
    self.SetHeight(std::max(left.Size().y, right.Size().y));
  });
}

void AddCards(SceneObject& body, std::string_view text) {
  SceneObject* card = nullptr;
  for (const std::string_view line : Split(text, '\n')) {
    if (line.empty()) continue;
    const bool isHeading = line.starts_with("# ");
    // Text before the first heading gets a card too, one without a title.
    if (isHeading || !card) card = &ui::AddCard(body, 10, Insets::All(16));

    const std::vector<std::string_view> columns = Split(line, '|');
    // Headings are tested first, so one may contain a bar. Other lines with more or fewer than two
    // columns become paragraphs with their bars kept.
    if (isHeading) {
      ui::AddLabel(*card, std::string(line.substr(2)),
                   ui::Aligned(ui::kHeading, HorizontalAlign::Left));
    } else if (columns.size() == 2) {
      AddTableRow(*card, Trim(columns[0]), Trim(columns[1]));
    } else {
      ui::AddParagraph(*card, std::string(line));
    }
  }
}

}  // namespace

void BuildHowToPlayScene(SceneObject& scene) {
  MenuPage page(scene);
  page.AddEntryCard(page.AddTitledBody("How to Play"),
                    {{Type::Rules, "Rules", "book"},
                     {Type::Tips, "Tips", "hint"},
                     {Type::Tools, "Tools and Keys", "keyboard"}});
}

Template HelpPageScene(std::string title, const std::string& name) {
  // The title and path are stored in the template because it runs after this function has
  // returned. A text must exist at that path. It is a temporary that lasts until AddCards returns,
  // so AddCards copies the pieces it keeps.
  return [title = std::move(title), path = "Help/" + name](SceneObject& scene) {
    MenuPage page(scene);
    AddCards(page.AddTitledBody(title, MenuPage::kWide),
             Platform::Current().LoadText(path).value());
  };
}

}  // namespace lanternfold
