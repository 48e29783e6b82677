/*
 * Edits a line through two offsets, caret_ and anchor_, with the selection between them; when they
 * are equal nothing is selected. Each change of the text goes through Insert, which replaces the
 * selection: SetText selects everything first, and the erasing methods select one character if
 * nothing is selected.
 */
#include "engine/widgets/line_editor.h"

#include "engine/text/utf8.h"

namespace lanternfold {
namespace {

// A pasted book would stall every frame's layout.
constexpr std::size_t kLongestLine = 4096;

}  // namespace

void LineEditor::SetText(std::string_view text) {
  SelectAll();
  Insert(std::string(text));
}

std::string LineEditor::SelectedText() const {
  return text_.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void LineEditor::MoveTo(std::size_t offset, Selection selection) {
  caret_ = std::min(offset, text_.size());
  if (selection == Selection::Drop) anchor_ = caret_;
}

void LineEditor::MoveLeft(Selection selection) {
  // Dropping a selection puts the caret on its edge without a further step.
  const bool collapses = selection == Selection::Drop && caret_ != anchor_;
  MoveTo(collapses ? SelectionStart() : PreviousCharacter(text_, caret_), selection);
}

void LineEditor::MoveRight(Selection selection) {
  const bool collapses = selection == Selection::Drop && caret_ != anchor_;
  MoveTo(collapses ? SelectionEnd() : NextCharacter(text_, caret_), selection);
}

void LineEditor::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

void LineEditor::Insert(std::string_view text) {
  std::string typed(text);
  std::erase_if(typed, [](unsigned char c) { return c < ' ' || c == 0x7F; });
  const std::size_t start = SelectionStart();
  text_.erase(start, SelectionEnd() - start);

  const std::size_t room = kLongestLine - text_.size();
  // Cuts at the start of the character that holds the first byte too many, so none is split: with
  // room for 4 bytes, "abcé" becomes "abc".
  if (typed.size() > room) typed.resize(PreviousCharacter(typed, room + 1));
  text_.insert(start, typed);
  MoveTo(start + typed.size(), Selection::Drop);
}

void LineEditor::EraseBackwards() {
  if (caret_ == anchor_) MoveLeft(Selection::Extend);
  Insert({});
}

void LineEditor::EraseForwards() {
  if (caret_ == anchor_) MoveRight(Selection::Extend);
  Insert({});
}

}  // namespace lanternfold
