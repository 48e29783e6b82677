#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/drawable.h"
#include "engine/text/text_layout.h"

namespace lanternfold {

// Rich text in its object's box, in the scene or on a canvas.
class Text : public Drawable {
 public:
  explicit Text(std::string text = {}, TextStyle style = {}, Color color = kBlack,
                int sortingOrder = 0);

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  // Changes one field of the style: text.Set(&TextStyle::size, 18).
  template <class T>
  void Set(T TextStyle::*field, std::type_identity_t<T> value) {
    TextStyle style = style_;
    style.*field = value;
    SetStyle(style);
  }

  // The text as it stands in the box now. A layout that fits itself to the text reads it here, and
  // then runs again whenever the text changes.
  const TextLayout& CurrentLayout() const;

  // The address of the link at a world point, if there is one.
  std::optional<std::string> LinkAt(Vec2 world) const;

  Rect Bounds() const override;
  bool IsVisible() const override { return !text_.empty() && Drawable::IsVisible(); }
  void Draw(Painter& painter) const override;

 private:
  struct Typeset {
    Vec2 boxSize;
    std::vector<TextSpan> spans;
    TextLayout layout;
    Rect ink;
  };

  const Typeset& Current() const;
  void Forget();

  std::string text_;
  TextStyle style_;
  mutable std::optional<Typeset> typeset_;
  mutable bool layoutIsRead_ = false;
};

}  // namespace lanternfold
