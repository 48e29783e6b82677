/*
 * Lays out the shared frame of the editor's working screens and makes the parts that go into it.
 * The constructor creates the heading, the panel and an empty board container, and installs a
 * layout that computes their places from the screen's size and orientation. Builders then fill the
 * panel from the top down and may put a puzzle board in the container. The rectangles are in
 * canvas units with y growing upwards, while the board lives in world units and is converted at
 * the end.
 */
#include "scenes/editor/work_page.h"

#include <algorithm>

#include "board/background.h"
#include "menus/navigation/back_button.h"
#include "model/editor/pe_puzzle_editor.h"
#include "services/game_manager.h"
#include "services/orientation.h"
#include "services/puzzle_preview_overlay.h"

namespace lanternfold {
namespace {

constexpr Insets kWideMargins{20, 16, 20, 18};
constexpr Insets kNarrowMargins{10, 27, 10, 12};  // The top leaves room for a phone's status bar.
constexpr float kBoardGap = 22;
constexpr float kHeadingGap = 10;
constexpr float kButtonRowHeight = 32;
constexpr float kSectionSpacing = 5;
// Of the height under the heading, on a narrow screen.
constexpr float kLargestBoardShare = 0.52f;

struct Places {
  Rect heading, board, panel;
};

// `body` is the room under the heading.
Places PlaceSideBySide(const Rect& body, const WorkPage::Measures& measures) {
  const float gap = measures.largestBoard > 0 ? kBoardGap : 0;
  const float side = std::min(
      {measures.largestBoard, body.Height(), body.Width() - gap - measures.narrowestPanel});
  const float width = std::min(body.Width(), side + gap + measures.widestPanel);
  // Width that is not needed is left over equally on both sides.
  const Rect used = Rect::Around(body.Centre(), {width, body.Height()});
  return {.board = {{used.min.x, used.max.y - side}, {used.min.x + side, used.max.y}},
          .panel = used.Inset({.left = side + gap})};
}

Places PlaceStacked(const Rect& body, const WorkPage::Measures& measures) {
  const float width = std::min(body.Width(), measures.widestPanel);
  // The share of the height keeps room for the controls. In a body of 400 by 600 with the default
  // widths, a full board gets min(540, 360, 312) = 312.
  const float side = std::min({measures.largestBoard, width, body.Height() * kLargestBoardShare});
  const Rect used = Rect::Around(body.Centre(), {width, body.Height()});
  // Centred on x 0, which lines up with the panel because the left and right margins are equal and
  // the canvas is centred on its origin.
  return {.board = Rect::Around({0, used.max.y - side / 2}, {side, side}),
          .panel = used.Inset({.top = side > 0 ? side + ui::kGap : 0})};
}

Places Place(const Rect& screen, const WorkPage::Measures& measures) {
  const Rect page = screen.Inset(IsLandscape() ? kWideMargins : kNarrowMargins);
  const Rect body = page.Inset({.top = ui::kControlHeight + kHeadingGap});
  Places places = IsLandscape() ? PlaceSideBySide(body, measures) : PlaceStacked(body, measures);
  // The heading is as wide as the board and panel together. Without a board its rectangle has no
  // size and lies on the panel's edge, so it adds nothing.
  const Rect used = places.panel.United(places.board);
  places.heading = {{used.min.x, page.max.y - ui::kControlHeight}, {used.max.x, page.max.y}};
  return places;
}

SceneObject& AddHeading(SceneObject& canvas, const std::string& title) {
  SceneObject& row = ui::AddRow(canvas, ui::kControlHeight, 12);
  BackButton::Add(row);
  SceneObject& words = ui::AddColumn(row, 0);
  // The column takes its size from the row instead of from its words, so a long project name is
  // clipped rather than widening the heading.
  words.Get<StackLayout>()->options.fitsContent = false;
  words.Add<Flexible>();

  TextStyle style = ui::Aligned(ui::kTitle, HorizontalAlign::Left);
  style.size = 19;
  ui::AddLabel(words, title, style, &Theme::menuButtonBackground).Object().SetHeight(24);
  style = {.size = 10.5f, .horizontal = HorizontalAlign::Left, .wraps = false, .readsTags = false};
  ui::AddLabel(words, "Project: " + PE_PuzzleEditor::PROJECT_NAME, style, &Theme::noteText)
      .Object()
      .SetHeight(13)
      .SetClipsToBox(true);
  return row;
}

}  // namespace

WorkPage::WorkPage(SceneObject& scene, const std::string& title, Measures measures) {
  BackgroundPrefab(scene.AddChild("Background"));
  AddFadeOverlay(scene).HideOverlay();
  // Made even for pages without a board, since the layout places it in any case. Its scale is then
  // 0.
  board_ = &scene.AddChild("Puzzle Container");

  SceneObject& canvas = ui::AddCanvas(scene);
  SceneObject& heading = AddHeading(canvas, title);
  panel_ = &canvas.AddChild("Panel");
  panel_->Add<StackLayout>(StackLayout::Options{.spacing = 6});

  // Captures the scene objects and the measures but not `this`: the builders keep their WorkPage
  // as a local variable, which is gone when a later layout runs.
  canvas.Add<CustomLayout>(
      [&heading, &board = *board_, &panel = *panel_, measures](SceneObject& screen) {
        const Places places = Place(screen.Box(), measures);
        heading.Fill(places.heading);
        panel.Fill(places.panel);
        board.SetPosition(ToVec3(places.board.Centre() / kCanvasUnitsPerWorldUnit));
        // The width in world units is divided by the cells in a row, so the scale is the size of
        // one cell. This suits a board built with cells one world unit wide.
        board.SetScale(places.board.Width() / kCanvasUnitsPerWorldUnit / kGridSize);
      });
}

ScrollView& WorkPage::AddBody() {
  ScrollView& scroll = ui::AddScrollView(*panel_);
  scroll.Object().Add<Flexible>();
  return scroll;
}

Text& WorkPage::AddGuidance() {
  Text& guidance = ui::AddLabel(
      *panel_, "",
      {.size = 12, .horizontal = HorizontalAlign::Left, .minSize = 8, .readsTags = false});
  // The height depends on the orientation and not on the text, so a change of sentence doesn't
  // move the controls around it.
  guidance.Object().Add<CustomLayout>(
      [](SceneObject& self) { self.SetHeight(IsLandscape() ? 36 : 26); });
  return guidance;
}

SceneObject& WorkPage::AddButtonRow() { return ui::AddRow(*panel_, kButtonRowHeight, 6); }

PE_PuzzleManager& WorkPage::AddBoard() { return board_->Add<PE_PuzzleManager>(); }

Button& WorkPage::AddAction(SceneObject& row, std::string label, std::function<void()> action,
                            ui::ButtonKind kind) {
  // Every action gets the same flexible share, so the buttons of a row come out equally wide.
  // Labels stay on one line, so they have to be short.
  Button& button = ui::AddButton(row, std::move(label), std::move(action), kind);
  button.Object().Add<Flexible>();
  button.label->Set(&TextStyle::size, 13);
  button.label->Set(&TextStyle::wraps, false);
  return button;
}

SceneObject& WorkPage::AddSection(SceneObject& parent, std::string heading) {
  SceneObject& card = ui::AddCard(parent, kSectionSpacing, kCardPadding);
  ui::AddLabel(card, std::move(heading),
               {.size = 13, .weight = FontWeight::SemiBold, .horizontal = HorizontalAlign::Left});
  return card;
}

// The report starts empty. The caller keeps the returned text and has it filled in.
Text& WorkPage::AddLevelReport(SceneObject& parent) {
  SceneObject& card = ui::AddCard(parent, 0, kCardPadding);
  Text& report = ui::AddParagraph(card, "", kSmallParagraph);
  report.Set(&TextStyle::lineSpacing, 0);
  Button& edit = AddAction(card, "Edit Level", [] { GameManager::FadeToScene("PuzzleEditor"); });
  edit.label->Set(&TextStyle::size, 11);
  edit.Object().SetSize({74, 26}).Add<Anchors>(Anchors::Side::End, Anchors::Side::Start,
                                               kCardPadding);
  return report;
}

Text& WorkPage::AddNote(SceneObject& parent, std::string text) {
  return ui::AddParagraph(parent, std::move(text), kSmallParagraph, &Theme::noteText);
}

}  // namespace lanternfold
