/*
 * Keeps the chosen option as an index and shows the options in a list built anew at each opening.
 * The handle list_ is the open state: Open sets it, and Close destroys what it refers to and does
 * nothing without a list. The list's callbacks hold `this`, so the list must not outlive the
 * dropdown, and OnDestroy closes it. Of the ways to change the value, just Choose fires
 * onValueChanged.
 */
#include "engine/widgets/dropdown.h"

#include "engine/input/key_receiver.h"
#include "engine/layout/canvas.h"
#include "engine/widgets/scroll_view.h"

namespace lanternfold {
namespace {

constexpr int kListOrder = 800;
constexpr float kMostRowsShown = 7.5f;  // The half row shows that there are more.
constexpr float kGap = 4;

// An open list has the keys, so that none reaches the screen behind it: Escape closes it.
class ListKeys : public KeyReceiver {
 public:
  explicit ListKeys(Dropdown& owner) : owner_(owner) {}

  void OnKeyPressed(const KeyChanged& press) override {
    if (press.key == Key::Escape) owner_.Close();
  }

 private:
  Dropdown& owner_;
};

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  // The rows of an open list hold indices into the old options.
  Close();
  options_ = std::move(options);
  SetValue(0);
}

void Dropdown::SetValue(int index) {
  value_ = index >= 0 && index < std::ssize(options_) ? index : kNone;
  if (label) label->SetText(value_ == kNone ? placeholder : ValueText());
}

std::string Dropdown::ValueText() const { return value_ == kNone ? "" : options_[value_]; }

void Dropdown::Close() {
  if (list_) list_->Destroy();
}

void Dropdown::OnClick() {
  if (IsInteractable() && !IsOpen() && !options_.empty()) Open();
}

void Dropdown::Open() {
  // The list is a canvas of its own, so that nothing around the dropdown clips or covers it.
  list_ = &Instantiate([this](SceneObject& root) {
    root.SetName("Dropdown List");
    root.Add<Canvas>(kListOrder);
    root.Add<Button>([this] { Close(); });
    root.Add<ListKeys>(*this).TakeFocus();
    SceneObject& panel = root.AddChild();
    panel.Add<CustomLayout>([this](SceneObject& object) { Place(object); });
    listTemplate(panel);
  });

  ScrollView& scroll = *list_->GetInChildren<ScrollView>();
  for (int index = 0; index < std::ssize(options_); ++index) {
    Button& row = addRow(*scroll.content, index == value_);
    row.Object().SetHeight(Object().Size().y);
    row.label->SetText(options_[index]);
    row.onClick = [this, index] { Choose(index); };
  }
  // Reveal measures the rows, so they need their places first. It finds the row by the option's
  // index, so addRow must add exactly one child to the content, which must start empty.
  RebuildLayout();
  if (value_ != kNone) scroll.Reveal(*scroll.content->Children()[value_]);
}

void Dropdown::Place(SceneObject& panel) const {
  const SceneObject& canvas = *panel.Parent();
  const Rect screen = canvas.Box().Grown(-kGap);
  const Rect field = (*canvas.ToWorld().Inverse() * Object().ToWorld()).Map(Object().Box());

  const float below = field.min.y - kGap - screen.min.y, above = screen.max.y - field.max.y - kGap;
  const float rows = std::min(static_cast<float>(options_.size()), kMostRowsShown);
  const float wanted = rows * Object().Size().y + 2 * kGap;
  // Opens downwards if the list fits there or has at least as much room as above. Ten rows of 40
  // want 7.5 * 40 + 8 = 308; with 200 below and 300 above, the list opens upwards, 300 high.
  const bool opensDown = below >= std::min(wanted, above);
  const float height = std::min(wanted, opensDown ? below : above);
  const float bottom = opensDown ? field.min.y - kGap - height : field.max.y + kGap;
  panel.Fill({{field.min.x, bottom}, {field.max.x, bottom + height}});
}

void Dropdown::Choose(int index) {
  Close();
  // Picking the current option just closes the list. Otherwise the value is set before the event,
  // so a handler reads the new one.
  if (index == value_) return;
  SetValue(index);
  if (onValueChanged) onValueChanged(index);
}

}  // namespace lanternfold
