#pragma once

#include <string>
#include <string_view>

namespace lanternfold {

// One line of UTF-8 text with a caret and a selection. Offsets are bytes, on character borders.
class LineEditor {
 public:
  enum class Selection { Drop, Extend };

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);

  std::size_t Caret() const { return caret_; }
  std::size_t SelectionStart() const { return std::min(caret_, anchor_); }
  std::size_t SelectionEnd() const { return std::max(caret_, anchor_); }
  std::string SelectedText() const;

  void MoveTo(std::size_t offset, Selection selection);
  void MoveLeft(Selection selection);
  void MoveRight(Selection selection);
  void SelectAll();

  // Replaces the selection. Line breaks and other control characters are left out.
  void Insert(std::string_view text);
  void EraseBackwards();
  void EraseForwards();

 private:
  std::string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
};

}  // namespace lanternfold
