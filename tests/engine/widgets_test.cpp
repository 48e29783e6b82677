/*
 * Drives widgets in a booted app the way a player would. The fixture hangs a card 260 wide in the
 * scene, and the tests fill it, let frames run so that the layouts settle, and then click, type,
 * drag or resize. Callbacks append to one shared trace, so a check of the trace shows what fired
 * and also that nothing else did.
 */
#include <gmock/gmock.h>

#include "engine/layout/grid_layout.h"
#include "engine/layout/layout.h"
#include "engine/probe.h"
#include "engine/text/text.h"
#include "services/ui/form_kit.h"
#include "testing/app_test.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class WidgetsTest : public AppTest {
 protected:
  WidgetsTest() {
    Boot();
    column_ = &ui::AddCard(ui::AddCanvas(SceneRoot())).SetWidth(260);
  }

  // Not owned: the card belongs to the scene tree.
  SceneObject* column_;
  Trace events_;
};

TEST_F(WidgetsTest, SizesTravelDownAndUpTheLayouts) {
  SceneObject& inner = ui::AddColumn(*column_, 0);
  const Text& paragraph = ui::AddParagraph(inner, "A paragraph long enough to need a second line.");
  SceneObject& grid = column_->AddChild();
  grid.Add<GridLayout>(GridLayout::Options{.cellSize = {100, 30}, .fitsContent = true});
  for (int i = 0; i < 3; ++i) grid.AddChild();
  Frames();
  const float twoLines = paragraph.Object().Size().y;
  // The 14s are the padding above and below. Three cells of 100 do not fit across 260, so the grid
  // needs two rows of 30.
  EXPECT_FLOAT_EQ(column_->Size().y, 14 + twoLines + ui::kGap + 2 * 30 + 14);

  column_->SetWidth(500);
  Frames();
  // At 500 the paragraph drops from two lines to one, about half the height, and the three cells
  // share one row.
  EXPECT_LT(paragraph.Object().Size().y, twoLines * 0.6f);
  EXPECT_FLOAT_EQ(column_->Size().y, 14 + paragraph.Object().Size().y + ui::kGap + 30 + 14);
}

TEST_F(WidgetsTest, OnlyATextThatALayoutFollowsRunsTheLayoutsWhenItChanges) {
  Text& paragraph = ui::AddParagraph(*column_, "One line.");
  Text& clock = SceneRoot().AddChild().Add<Text>("0:07");
  clock.Object().SetSize({60, 20});
  int arranged = 0;
  // This layout has nothing to do with either text. It just counts, so it shows whether a layout
  // pass ran at all.
  SceneRoot().AddChild().Add<CustomLayout>([&](SceneObject&) { ++arranged; });
  Frames();
  const float oneLine = paragraph.Object().Size().y;

  // The first frames arranged everything once, which must not count against the clock.
  arranged = 0;
  clock.SetText("0:08");
  Frames();
  EXPECT_EQ(arranged, 0);

  paragraph.SetText("A paragraph long enough to need a second line, and then a third one.");
  Frames();
  EXPECT_GT(arranged, 0);
  EXPECT_GT(paragraph.Object().Size().y, 2 * oneLine);
}

TEST_F(WidgetsTest, AFieldEditsByCharacterAndSwallowsKeys) {
  TextField& field = ui::AddTextField(*column_, "Name");
  field.onSubmit = [&](const std::string& text) { events_.push_back(text); };
  Trace ignored;
  // Stands in for the game: it would record a key that reaches it while the field has the focus,
  // and so spoil the trace checked at the end.
  SceneRoot().Add<Probe>(ignored, "game").on["update"] = [&] {
    if (Input::IsAnyKeyHeld()) events_.push_back("the game saw a key");
  };
  Frames();
  Click(field.Object());
  Type("café <b>");
  // Four steps left pass the blank and the three characters of the tag, so the caret stands behind
  // "é". Backspace must take that letter whole, though it is two bytes in UTF-8, which leaves "caf
  // <b>".
  for (int i = 0; i < 4; ++i) Press(Key::Left);
  Press(Key::Backspace);
  // Selects from the caret to the end, so the cut takes " <b>" and leaves "caf".
  Press(Key::End, {Key::LeftShift});
  Press(Key::X, {Key::LeftControl});
  EXPECT_EQ(platform.clipboard, " <b>");

  // The field has a single line, so the pasted line break is dropped and "caf" becomes "cafeau".
  platform.clipboard = "e\nau";
  Press(Key::V, {Key::LeftControl});
  Press(Key::Return);
  EXPECT_THAT(events_, ElementsAre("cafeau"));
  EXPECT_FALSE(Input::IsTyping());
  Quit();
}

TEST_F(WidgetsTest, ADropdownScrollsAndFiresOnlyForThePlayer) {
  Dropdown& dropdown = ui::AddDropdown(*column_);
  dropdown.onValueChanged = [&](int) { events_.push_back(dropdown.ValueText()); };
  std::vector<std::string> options;
  options.reserve(30);
  for (int i = 0; i < 30; ++i) options.push_back("Option " + std::to_string(i));
  dropdown.SetOptions(options);
  // Set by code, not by the player, so this must not fire onValueChanged.
  dropdown.SetValue(1);
  Frames();

  Click(dropdown.Object());
  // A click beside the open list closes it without choosing.
  Click({-5, 4});
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_THAT(events_, IsEmpty());

  Click(dropdown.Object());
  ClickText("Option 27");
  EXPECT_THAT(events_, ElementsAre("Option 27"));
  EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(WidgetsTest, DraggingAListScrollsItWithoutPressingItsButtons) {
  ScrollView& scroll = ui::AddScrollView(*column_);
  for (int i = 0; i < 20; ++i)
    ui::AddButton(*scroll.content, "Row", [&] { events_.push_back("row"); });
  Frames();

  Drag({{0, 0}, {0, 0.5f}, {0, 1}});
  EXPECT_GE(scroll.Offset(), 60);
  // A row that took the drag for a press would have left its mark here.
  EXPECT_THAT(events_, IsEmpty());

  // Far more than the list is long, so the offset has to stop exactly at its end once the
  // scrolling has had time to settle.
  Wheel(-100);
  Advance(1);
  EXPECT_EQ(scroll.Offset(), scroll.MaxOffset());
}

TEST_F(WidgetsTest, SlidersAndTogglesFollowThePointer) {
  Slider& slider = ui::AddSlider(*column_, {.min = 0, .max = 10, .step = 1});
  Toggle& toggle = ui::AddToggle(*column_, "Rotate");
  // The next three widgets take no part in the checks; they fill the screenshot.
  ui::AddTextField(*column_, "Level name");
  ui::AddDropdown(*column_, "Choose a style");
  ui::AddButton(*column_, "Generate", {});
  Frames();

  const Vec2 middle = slider.Object().WorldPosition().XY();
  // The drag ends far beyond the slider, so the value stops at its maximum. The small click off
  // the middle then has to round to the step at 5.
  Drag({middle, middle + Vec2{50, 3}});
  EXPECT_EQ(slider.Value(), 10);
  Click(middle + Vec2{0.05f, 0});
  EXPECT_EQ(slider.Value(), 5);
  ClickText("Rotate");
  EXPECT_TRUE(toggle.IsOn());
  Screenshot("widgets");
}

}  // namespace
}  // namespace lanternfold
