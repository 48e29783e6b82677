/*
 * Builds the level editor: the board, the level's style, sum, name and file list, the drawing
 * tools, and the actions on the whole board. The board comes first, because AddBoard gives the
 * PE_PuzzleManager that every later callback calls and whose pointers to controls are filled on
 * the way. Tables describe the keys, and AddKeys and DressKey give them sizes that follow the
 * orientation, so turning the screen needs no rebuild.
 */
#include "editor/screens/editing/pe_editor_tool_button.h"
#include "engine/layout/grid_layout.h"
#include "scenes/editor/editor_scenes.h"
#include "scenes/editor/work_page.h"
#include "services/orientation.h"

namespace lanternfold {
namespace {

using Editor = PE_PuzzleManager;

// Five to a row puts the nine drawing tools in rows of five and four, and the five board actions
// in a single row.
constexpr int kKeyColumns = 5;
constexpr float kKeyGap = 4;
constexpr float kFieldHeight = 30;

// What a key does and how it looks. The action is a PE_Tool for the drawing keys and a member
// function of the editor for the board's keys, hence the template.
template <class Action>
struct KeyFace {
  Action action;
  const char* caption;
  const char* icon;
};

constexpr KeyFace<PE_Tool> kDrawingTools[] = {{PE_Tool::Given, "Given", "cell_given"},
                                              {PE_Tool::Empty, "Empty", "cell_empty"},
                                              {PE_Tool::Generic, "Either", "cell_generic"},
                                              {PE_Tool::EvenCell, "Even", "cell_even"},
                                              {PE_Tool::OddCell, "Odd", "cell_odd"},
                                              {PE_Tool::Line, "Line", "line"},
                                              {PE_Tool::LineEraser, "Erase line", "line_erase"},
                                              {PE_Tool::Cage, "Cage", "cage"},
                                              {PE_Tool::CageEraser, "Erase cage", "cage_erase"}};

// These must be members that take nothing and return nothing; AddBoardActions calls them on the
// editor of the scene.
constexpr KeyFace<void (Editor::*)()> kBoardActions[] = {
    {&Editor::MirrorHorizontal, "Mirror", "mirror_horizontal"},
    {&Editor::MirrorVertical, "Flip", "mirror_vertical"},
    {&Editor::RotateCounterClockwise, "Turn left", "rotate_left"},
    {&Editor::RotateClockwise, "Turn right", "rotate_right"},
    {&Editor::ResetGrid, "Clear all", "bin"}};

// Keys are lower on a narrow screen, where the board takes half the height.
SceneObject& AddKeys(SceneObject& parent, float wideHeight, float narrowHeight) {
  SceneObject& keys = parent.AddChild();
  // The grid is looked up when the layout runs, since it is added only afterwards; it must be
  // there by the first layout. Only the height is set, because the grid widens the cells itself.
  // For the digits that means 46 in landscape and 27 otherwise.
  keys.Add<CustomLayout>([=](SceneObject& self) {
    self.Get<GridLayout>()->options.cellSize.y = IsLandscape() ? wideHeight : narrowHeight;
  });
  keys.Add<GridLayout>(GridLayout::Options{.spacing = {kKeyGap, kKeyGap},
                                           .columns = kKeyColumns,
                                           .widensCells = true,
                                           .fitsContent = true});
  return keys;
}

// An icon over a caption, both in proportion to the key's height.
void DressKey(Button& key, const char* caption, const char* icon) {
  // The size of 1 is a placeholder, replaced at the first layout.
  SceneObject& picture = ui::AddIcon(key.Object(), icon, 1).Object();
  Text& label = *key.label;
  label.SetText(caption);
  label.SetStyle({.weight = FontWeight::Medium, .wraps = false, .minSize = 6});
  // The layout below sets the label's size and position itself, so the anchors have to go or they
  // would rule the same values.
  label.Object().Get<Anchors>()->Destroy();
  key.Object().Add<CustomLayout>([&picture, &label](SceneObject& self) {
    // For a key 48 high the icon is about 21 square and sits 7 above the middle, with a caption of
    // size 10 centred 13 below it. At 35 the caption is 7.35, still above the minimum of 6.
    const float height = self.Size().y;
    picture.SetSize(Vec2{height, height} * 0.44f).SetPosition({0, height * 0.15f});
    label.Set(&TextStyle::size, height * 0.21f);
    label.Object().SetSize({self.Size().x - 6, height * 0.4f}).SetPosition({0, height * -0.27f});
  });
}

// Makes a key that selects a tool. Its caption is left empty, for AddTools to fill with a digit,
// or with an icon and words.
Button& AddToolButton(SceneObject& keys, PE_Tool tool, const std::string& name) {
  auto& button = keys.AddChild(name).Add<PE_EditorToolButton>(tool);
  ui::DressButton(button, &Theme::toolBackground, "");
  SceneObject& outline = button.Object().AddChild("Outline");
  outline.Add<Anchors>();
  // The button keeps a pointer to this frame, which is drawn in the colour of a selected tool.
  button.outline = &outline.Add<SpriteRenderer>(Sprite::Frame(2.2f, ui::kControlRadius),
                                                CurrentTheme().toolBackgroundSelected);
  return button;
}

SceneObject& AddTools(SceneObject& body) {
  SceneObject& tools = ui::AddColumn(body, kKeyGap);
  SceneObject& digits = AddKeys(tools, 46, 27);
  for (int digit = 1; digit <= kMaxDigit; ++digit) {
    const std::string number = std::to_string(digit);
    // The cast relies on PE_Tool having the digit tools at the values 1 to kMaxDigit, so
    // reordering that enum would put the wrong tool behind a digit.
    Text& label = *AddToolButton(digits, static_cast<PE_Tool>(digit), "Digit " + number).label;
    label.SetText(number);
    label.Set(&TextStyle::size, 19);
  }
  // Clearing a digit has no number to show, so this key gets an icon and keeps its empty caption.
  ui::AddIcon(AddToolButton(digits, PE_Tool::Zero, "No Digit").Object(), "erase", 20);

  SceneObject& drawing = AddKeys(tools, 48, 35);
  for (const auto& [tool, caption, icon] : kDrawingTools) {
    DressKey(AddToolButton(drawing, tool, caption), caption, icon);
  }
  return tools;
}

void AddBoardActions(SceneObject& body, Editor& editor) {
  SceneObject& keys = AddKeys(body, 48, 35);
  for (const auto& face : kBoardActions) {
    // The inner parentheses are needed, because a call binds tighter than access through a member
    // pointer.
    const auto act = [&editor, action = face.action] { (editor.*action)(); };
    DressKey(ui::AddButton(keys, face.caption, act, ui::ButtonKind::Plain), face.caption,
             face.icon);
  }
}

// A column of `row` for one control, under its caption.
SceneObject& AddCaptioned(SceneObject& row, const char* caption, float share) {
  SceneObject& column = row.AddChild();
  column.Add<StackLayout>(StackLayout::Options{.spacing = 2});
  // Shares count against the others in the row: 4 for the style and 1 for the sum divide the width
  // 80 to 20.
  column.Add<Flexible>(share);
  ui::AddLabel(column, caption, {.size = 10.5f, .horizontal = HorizontalAlign::Left},
               &Theme::noteText);
  return column;
}

TextField& AddField(SceneObject& column, const char* name, std::function<void()> onEndEdit) {
  TextField& field = ui::AddTextField(column, name);
  field.Object().SetHeight(kFieldHeight);
  // The new text is not passed on, as the editor's handlers take no argument. The callback is
  // moved into the closure, because the parameter is gone once this function returns.
  field.onEndEdit = [onEndEdit = std::move(onEndEdit)](const std::string&) { onEndEdit(); };
  return field;
}

Dropdown& AddList(SceneObject& column, const char* name, std::function<void()> onChosen) {
  Dropdown& list = ui::AddDropdown(column, name);
  list.Object().SetHeight(kFieldHeight);
  // The chosen index is dropped in the same way.
  list.onValueChanged = [onChosen = std::move(onChosen)](int) { onChosen(); };
  return list;
}

SceneObject& AddLevelCard(SceneObject& body, Editor& editor) {
  // 30 for the control and 18 for the caption above it with its gap, 48 in all.
  constexpr float kRowHeight = kFieldHeight + 18;
  SceneObject& card = ui::AddCard(body, 4, {10, 6, 10, 10});
  SceneObject& rules = ui::AddRow(card, kRowHeight);
  // The editor receives its pointer as each control is made, and needs them all before a callback
  // makes use of them.
  editor.gameStyleDropdown =
      &AddList(AddCaptioned(rules, "Style", 4), "Styles", [&editor] { editor.SetGameStyle(); });
  editor.sumField =
      &AddField(AddCaptioned(rules, "Sum", 1), "None", [&editor] { editor.SetSum(); });

  SceneObject& files = ui::AddRow(card, kRowHeight);
  editor.levelNameField =
      &AddField(AddCaptioned(files, "Level name", 1), "Name", [&editor] { editor.SetLevelName(); });
  // The name is checked while it is being typed, but set only when the edit ends.
  editor.levelNameField->onValueChanged = [&editor](const std::string&) {
    editor.CheckLevelName();
  };
  editor.levelLoadDropdown = &AddList(AddCaptioned(files, "Open a level", 1), "Levels",
                                      [&editor] { editor.LoadLevelFromDropdown(); });
  return card;
}

// A narrow screen has no room for both, and shows the tools first, right under the board.
void AddLevelAndTools(SceneObject& body, Editor& editor) {
  SceneObject& column = ui::AddColumn(body);
  SceneObject& card = AddLevelCard(column, editor);
  SceneObject& tools = AddTools(column);
  body.Add<CustomLayout>([&column, &card, &tools](SceneObject&) {
    // The wanted last child is moved to the end of the column, which leaves the other one on top.
    // The column starts as card, tools; on a narrow screen the card moves, giving tools, card, and
    // turning to landscape moves the tools back down.
    SceneObject& last = IsLandscape() ? tools : card;
    // Without this test every layout would move a child again, even when the order is already
    // right.
    if (column.Children().back() != &last) last.SetParent(column);
  });
}

}  // namespace

void BuildPuzzleEditorScene(SceneObject& scene) {
  WorkPage page(scene, "Level Editor", {.largestBoard = WorkPage::kFullBoard});
  // The board has to come before the body, as everything below captures this editor or fills its
  // pointers.
  Editor& editor = page.AddBoard();

  SceneObject& body = *page.AddBody().content;
  AddLevelAndTools(body, editor);
  AddBoardActions(body, editor);
  // The editor writes its advice through this pointer, so the label belongs to the page but its
  // words to the editor.
  editor.guidance = &page.AddGuidance();

  SceneObject& actions = page.AddButtonRow();
  WorkPage::AddAction(actions, "Save", [&editor] { editor.SaveLevel(); });
  WorkPage::AddAction(actions, "Play", [&editor] { editor.SaveDirectAndPlay(); });
  WorkPage::AddAction(
      actions, "Generate", [&editor] { editor.SaveAndGenerate(); }, ui::ButtonKind::Accent);
}

}  // namespace lanternfold
