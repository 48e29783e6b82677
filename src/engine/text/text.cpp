#include "engine/text/text.h"

#include "engine/layout/layout.h"
#include "engine/platform.h"

namespace lanternfold {
namespace {

// How far italics and accents may reach out of a piece's bounds, in ems.
constexpr float kOverhang = 0.2f;

}  // namespace

Text::Text(std::string text, TextStyle style, Color color, int sortingOrder)
    : text_(std::move(text)), style_(style) {
  SetColor(color);
  SetSortingOrder(sortingOrder);
}

void Text::SetText(std::string text) {
  if (Change(text_, std::move(text))) Forget();
}

void Text::SetStyle(const TextStyle& style) {
  if (Change(style_, style)) Forget();
}

const TextLayout& Text::CurrentLayout() const {
  layoutIsRead_ = true;
  return Current().layout;
}

std::optional<std::string> Text::LinkAt(Vec2 world) const {
  const Vec2 point = Object().WorldToLocal(world);
  const Typeset& typeset = Current();
  for (const TextPiece& piece : typeset.layout.pieces) {
    const std::string& link = typeset.spans[piece.span].style.link;
    if (!link.empty() && piece.Bounds().Contains(point)) return link;
  }
  return std::nullopt;
}

Rect Text::Bounds() const { return Current().ink; }

void Text::Draw(Painter& painter) const {
  const Typeset& typeset = Current();
  for (const TextPiece& piece : typeset.layout.pieces) {
    const SpanStyle& style = typeset.spans[piece.span].style;
    Color color = style.color.value_or(GetColor().WithAlpha(1));
    color.a *= style.alpha * GetColor().a;
    if (color.a > 0 && piece.text != " ") {
      painter.DrawText(piece.text, piece.font, piece.size, piece.origin, color);
    }
  }
}

const Text::Typeset& Text::Current() const {
  if (typeset_ && typeset_->boxSize == Object().Size()) return *typeset_;

  Typeset typeset{Object().Size(),
                  style_.readsTags ? ParseRichText(text_) : std::vector{TextSpan{text_}}};
  typeset.layout = LayOutText(typeset.spans, style_, Object().Box(), Platform::Current().Fonts());
  for (const TextPiece& piece : typeset.layout.pieces) {
    typeset.ink = typeset.ink.United(piece.Bounds().Grown(kOverhang * piece.size));
  }
  return typeset_.emplace(std::move(typeset));
}

// The text has noted its new looks already; a layout that fits itself to them may follow. Layouts
// learn of a text only through CurrentLayout, so a text that nothing has read, as the clock's,
// changes without a layout pass.
void Text::Forget() {
  typeset_.reset();
  if (layoutIsRead_) InvalidateLayoutOnly();
}

}  // namespace lanternfold
