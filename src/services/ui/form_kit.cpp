/*
 * Builds the form controls: toggle, slider, text field and dropdown. Each function makes an
 * object, adds the control's component, hands it pointers to the child parts it will work with,
 * and returns it. Colours are given as members of Theme and not as values, so the parts can follow
 * a change of theme. Where parts overlap, they are added from back to front.
 */
#include "services/ui/form_kit.h"

#include "engine/input/box_collider.h"

namespace lanternfold::ui {
namespace {

using Side = Anchors::Side;

constexpr float kFieldWidth = 180;
constexpr float kFieldPadding = 10;
constexpr TextStyle kValue{.size = 14, .horizontal = HorizontalAlign::Left, .wraps = false};

SceneObject& AddFrame(SceneObject& parent, ThemeColor color, float width, float radius) {
  SceneObject& frame = parent.AddChild();
  frame.Add<Anchors>();
  KeepThemed(frame.Add<SpriteRenderer>(Sprite::Frame(width, radius)), color);
  return frame;
}

// Options may be names that people typed, of any length.
void ShowAsOption(Text& label, float roomOnRight) {
  // Works on a copy, since kValue also serves the text fields. The text may shrink from 14 to 9
  // before it is clipped, and anything in a name that looks like a tag is shown as typed.
  TextStyle style = kValue;
  style.minSize = 9;
  style.readsTags = false;
  label.SetStyle(style);
  // The label must already have Anchors, which are changed here without a check.
  label.Object().SetClipsToBox(true).Get<Anchors>()->insets = {kFieldPadding, 0, roomOnRight, 0};
}

void DropdownList(SceneObject& panel) {
  panel.Add<BoxCollider>();
  KeepThemed(panel.Add<SpriteRenderer>(Sprite::Plate(kControlRadius)), &Theme::cellBackground);
  // The inset keeps the rows off the frame, which is added after them to lie on top.
  AddScrollView(panel, 0).Object().Add<Anchors>(Insets::All(4));
  AddFrame(panel, &Theme::noteText, 1, kControlRadius);
}

// The row's caption starts empty, and whoever calls this through addRow fills it in. The chosen
// row stands out by its plate alone.
Button& AddDropdownRow(SceneObject& parent, bool isChosen) {
  auto& row = parent.AddChild().Add<Button>();
  DressButton(row, isChosen ? &Theme::cellMainHighlight : &Theme::cellBackground, "");
  ShowAsOption(*row.label, kFieldPadding);
  return row;
}

}  // namespace

Toggle& AddToggle(SceneObject& parent, std::string label, bool isOn) {
  constexpr float kBox = 20, kRadius = 5;
  // Names the object with a copy of the label, which is moved into the text further down; that
  // order must stay.
  SceneObject& object = parent.AddChild(label).SetSize({kFieldWidth, 26});
  auto& toggle = object.Add<Toggle>();

  toggle.plate = &AddPlate(object, &Theme::cellBackground, kRadius);
  SceneObject& box = toggle.plate->Object().SetSize({kBox, kBox});
  box.Add<Anchors>(Side::Start, Side::Center);
  AddFrame(box, &Theme::noteText, 1.5f, kRadius);
  // The mark is as large as the box and covers it, with the check on top, so showing or hiding
  // this one object switches the whole look.
  toggle.mark = &AddPlate(box, &Theme::toolBackgroundSelected, kRadius).Object();
  toggle.mark->SetSize({kBox, kBox});
  AddIcon(*toggle.mark, "check", 16, &Theme::toolColorSelected);

  toggle.label = &AddLabel(object, std::move(label), Aligned(kLabel, HorizontalAlign::Left));
  // Starts the text past the box, plus a gap.
  toggle.label->Object().Add<Anchors>(Insets{.left = kBox + kGap});
  // Waits until the mark exists, since the state is shown through it.
  toggle.SetOn(isOn);
  return toggle;
}

Slider& AddSlider(SceneObject& parent, Slider::Range range) {
  constexpr float kTrack = 6, kKnob = 18;
  SceneObject& object = parent.AddChild("Slider").SetSize({kFieldWidth, 26});
  auto& slider = object.Add<Slider>(range);
  SceneObject& track = AddPlate(object, &Theme::toolBackground).Object().SetHeight(kTrack);
  track.Add<Anchors>(Side::Stretch, Side::Center);
  // Fill and knob get no anchors, unlike the track, because their place depends on the slider's
  // value.
  slider.fill = &AddPlate(object, &Theme::cellMainHighlight).Object().SetHeight(kTrack);
  slider.knob = &AddPlate(object, &Theme::toolBackgroundSelected).Object().SetSize({kKnob, kKnob});
  return slider;
}

TextField& AddTextField(SceneObject& parent, std::string placeholder) {
  constexpr float kLine = 20;
  SceneObject& object = AddPlate(parent, &Theme::cellBackground, kControlRadius).Object();
  // Uses the placeholder as a name before it is moved into the hint.
  object.SetSize({kFieldWidth, kControlHeight}).SetName(placeholder);
  AddFrame(object, &Theme::cellBorderOverlay, 1.5f, kControlRadius);
  // Lies exactly over the border, with the same width and radius, so the field can mark its focus
  // without any shift in size.
  SceneObject& ring = AddFrame(object, &Theme::userText, 1.5f, kControlRadius);

  // Selection, hint, text and caret are all children of this window and so share one set of
  // coordinates.
  SceneObject& window = object.AddChild();
  window.Add<Anchors>(Insets::Sides(kFieldPadding, 2));
  // Added before the text, to lie behind the letters; the caret comes after it.
  SceneObject& selection = AddPlate(window, &Theme::cellMainHighlight, 0).Object().SetHeight(kLine);
  SceneObject& hint = AddLabel(window, std::move(placeholder), kValue, &Theme::noteText).Object();
  hint.Add<Anchors>();
  Text& label = AddLabel(window, "", kValue);
  SceneObject& caret = AddPlate(window, &Theme::givenText, 0).Object().SetSize({1.2f, kLine});

  auto& field = object.Add<TextField>();
  field.label = &label;
  field.caret = &caret;
  field.selection = &selection;
  field.window = &window;
  field.placeholder = &hint;
  field.focusRing = &ring;
  return field;
}

Dropdown& AddDropdown(SceneObject& parent, std::string placeholder) {
  constexpr float kArrow = 16;
  SceneObject& object = parent.AddChild(placeholder);
  auto& dropdown = object.Add<Dropdown>();
  DressButton(dropdown, &Theme::toolBackground, placeholder);
  // Leaves 16 + 10 + 2 = 28 on the right for the arrow. With 10 on the left, a field 180 wide has
  // 142 for the text.
  ShowAsOption(*dropdown.label, kArrow + kFieldPadding + 2);
  AddIcon(object, "chevron_down", kArrow, &Theme::givenText)
      .Object()
      .Add<Anchors>(Side::End, Side::Center, Insets{.right = kFieldPadding});
  object.SetWidth(kFieldWidth);

  // Moved only now, after serving as the object's name and as the first caption.
  dropdown.placeholder = std::move(placeholder);
  // The list is not built here: the dropdown receives the functions that make its panel and its
  // rows.
  dropdown.listTemplate = DropdownList;
  dropdown.addRow = AddDropdownRow;
  return dropdown;
}

}  // namespace lanternfold::ui
