/*
 * Passes keys and presses on to a LineEditor, which holds the text, the caret and the selection,
 * and lays out the parts from it in LateUpdate. The handlers change only the editor and a few
 * flags and leave the parts alone. WidthUpTo turns an offset in bytes into a distance, and
 * OffsetUnderPointer searches those same widths for the way back.
 */
#include "engine/widgets/text_field.h"

#include "engine/input/box_collider.h"
#include "engine/platform.h"
#include "engine/scene/time.h"
#include "engine/text/utf8.h"

namespace lanternfold {
namespace {

constexpr double kBlinkPeriod = 1.0;

LineEditor::Selection Extending(bool shift) {
  return shift ? LineEditor::Selection::Extend : LineEditor::Selection::Drop;
}

}  // namespace

void TextField::SetText(std::string_view text) { editor_.SetText(text); }

void TextField::Start() {
  EnsureCollider(Object());
  window->SetClipsToBox(true);
  label->Set(&TextStyle::horizontal, HorizontalAlign::Left);
  label->Set(&TextStyle::wraps, false);
  label->Set(&TextStyle::readsTags, false);
}

void TextField::LateUpdate() {
  // Runs before the layout below, so caret and scroll follow a held pointer within the same frame.
  if (selecting_) editor_.MoveTo(OffsetUnderPointer(), LineEditor::Selection::Extend);

  const bool focused = HasFocus();
  // Without focus the caret counts as being at 0, which takes the scroll back to the start of the
  // text.
  const float caretX = focused ? WidthUpTo(editor_.Caret()) : 0;
  const float room = std::max(window->Size().x - caret->Size().x, 0.0f);
  // Moves the scroll just far enough to show the caret: with room 100 and the caret at 130, a
  // scroll of 0 becomes 30. The next clamp closes the gap that a shortened text would leave at its
  // end.
  scroll_ = std::clamp(scroll_, caretX - room, caretX);
  scroll_ = std::clamp(scroll_, 0.0f, std::max(WidthUpTo(GetText().size()) - room, 0.0f));

  label->SetText(GetText());
  label->Object().SetSize(window->Size()).SetPosition({-scroll_, 0});
  placeholder->SetActive(GetText().empty());
  focusRing->SetActive(focused);

  const float left = window->Box().min.x - scroll_;
  // Counting from the last key or press keeps the caret lit for the first half period after it.
  const bool blinksOn = std::fmod(Time::Now() - caretMovedAt_, kBlinkPeriod) < kBlinkPeriod / 2;
  caret->SetActive(focused && blinksOn && !readOnly);
  caret->SetPosition({left + caretX + caret->Size().x / 2, 0});

  const float from = WidthUpTo(editor_.SelectionStart()), to = WidthUpTo(editor_.SelectionEnd());
  selection->SetActive(focused && to > from);
  selection->SetWidth(to - from).SetPosition({left + (from + to) / 2, 0});
}

void TextField::OnPointerDown() {
  editor_.MoveTo(OffsetUnderPointer(), LineEditor::Selection::Drop);
  caretMovedAt_ = Time::Now();
  selecting_ = true;
  TakeFocus();
}

void TextField::OnKeyPressed(const KeyChanged& press) {
  caretMovedAt_ = Time::Now();
  if (press.key == Key::Return || press.key == Key::Escape || press.key == Key::Tab) {
    DropFocus();
    if (press.key == Key::Return && onSubmit) onSubmit(GetText());
    return;
  }
  // Edits run in a read-only field too, so that selecting and copying work there. A changed text
  // is then put back together with its caret and selection.
  const LineEditor before = editor_;
  Edit(press);
  if (GetText() == before.GetText()) return;
  if (readOnly) {
    editor_ = before;
  } else if (onValueChanged) {
    onValueChanged(GetText());
  }
}

void TextField::OnFocusLost() {
  selecting_ = false;
  if (onEndEdit) onEndEdit(GetText());
}

void TextField::Edit(const KeyChanged& press) {
  if (press.key == Key::Backspace) {
    editor_.EraseBackwards();
  } else if (press.key == Key::Delete) {
    editor_.EraseForwards();
  } else if (press.control) {
    // Asked before the text, so a letter pressed with Control is not typed.
    RunShortcut(press.key);
  } else if (!press.text.empty()) {
    editor_.Insert(press.text);
  } else {
    MoveCaret(press);
  }
}

void TextField::RunShortcut(Key key) {
  Platform& platform = Platform::Current();
  const std::string selected = editor_.SelectedText();
  if (key == Key::A) editor_.SelectAll();
  if ((key == Key::C || key == Key::X) && !selected.empty()) platform.SetClipboardText(selected);
  if (key == Key::X) editor_.Insert({});
  if (key == Key::V) editor_.Insert(platform.ClipboardText());
}

void TextField::MoveCaret(const KeyChanged& press) {
  const LineEditor::Selection extending = Extending(press.shift);
  if (press.key == Key::Left) editor_.MoveLeft(extending);
  if (press.key == Key::Right) editor_.MoveRight(extending);
  if (press.key == Key::Home) editor_.MoveTo(0, extending);
  if (press.key == Key::End) editor_.MoveTo(GetText().size(), extending);
}

float TextField::WidthUpTo(std::size_t offset) const {
  const TextStyle& style = label->Style();
  const std::string_view start = std::string_view(GetText()).substr(0, offset);
  return Platform::Current().Fonts().Width(start, {style.weight}) * style.size;
}

std::size_t TextField::OffsetUnderPointer() const {
  const float x = window->WorldToLocal(Input::PointerPosition()).x - window->Box().min.x + scroll_;
  const std::string& text = GetText();
  // The first character whose middle lies right of the pointer.
  std::size_t low = 0, high = text.size();
  // Both ends stay on character boundaries. With one-byte characters, 0 and 5 give a middle of
  // PreviousCharacter(3) = 2 and a next of 3, so each turn narrows the range. A pointer beyond the
  // last character yields text.size().
  while (low < high) {
    const std::size_t middle = std::max(low, PreviousCharacter(text, (low + high) / 2 + 1));
    const std::size_t next = NextCharacter(text, middle);
    if ((WidthUpTo(middle) + WidthUpTo(next)) / 2 < x) {
      low = next;
    } else {
      high = middle;
    }
  }
  return low;
}

}  // namespace lanternfold
