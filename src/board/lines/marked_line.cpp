/*
 * Paints a line together with its marks, and works out the colour that this takes. Draw gathers
 * the points and the path of each mark into one path and strokes it once with DrawnColor. Cells
 * registered through AddCellOver are told when the looks change or the line is destroyed, while
 * DrawnColor and Covers give the colour and the extent of the line.
 */
#include "board/lines/marked_line.h"

#include <algorithm>
#include <cmath>

#include "board/cells/cell_object.h"
#include "board/ink_contrast.h"
#include "engine/math/affine.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

// `reach` runs from the centre to a corner, so it is half the diagonal and not half a side.
Path Diamond(Vec2 centre, float reach) {
  const Vec2 corners[] = {centre + Vec2{reach, 0}, centre + Vec2{0, reach}, centre - Vec2{reach, 0},
                          centre - Vec2{0, reach}};
  return Path::Polygon(corners);
}

// A solid shape is a nest of outlines, close enough for the stroke to cover all between them.
Path Solid(Path (*outline)(Vec2 centre, float reach), const LineMark& mark, float strokeWidth) {
  constexpr float kOverlap = 0.8f;
  constexpr Vec2 kSpeck{0.001f, 0};
  Path path;
  // The first outline lies half a stroke inside the mark, so that a bulb's painted edge falls on
  // its size. At size 0.78 and stroke 0.2 the circles have radii 0.29 and 0.13, and 0.29 + 0.1 is
  // the wanted 0.39. The stroke must be wider than zero, or `reach` would never shrink; IsVisible
  // turns down a width of zero.
  for (float reach = (mark.size.x - strokeWidth) / 2; reach > 0; reach -= strokeWidth * kOverlap) {
    path.Append(outline(mark.centre, reach));
  }
  return path.MoveTo(mark.centre).LineTo(mark.centre + kSpeck);
}

// The path along which a stroke of this width draws the mark.
Path PathOf(const LineMark& mark, float strokeWidth) {
  const Affine turned = Affine::From(mark.centre, mark.angle, mark.size);
  switch (mark.shape) {
    case LineMark::Shape::Bulb:
      return Solid(Path::Circle, mark, strokeWidth);
    case LineMark::Shape::DiamondBulb:
      return Solid(Diamond, mark, strokeWidth);
    case LineMark::Shape::Ring:
      return Path::RoundedRect(Rect::Around(mark.centre, mark.size), mark.size.Length());
    case LineMark::Shape::Diamond: {
      // A side lies nearer than a corner, so a stub reaches out to a line that leaves through one.
      const Vec2 out = turned.xAxis / 2;
      // On a diamond's side |x| + |y| equals the reach, so `out` is scaled until its own sum does.
      // For size 1 and a diagonal line, `out` is (0.354, 0.354) and becomes (0.25, 0.25). Towards
      // a corner the factor is 1 and the stub has no length.
      const Vec2 onSide = out * (out.Length() / (std::abs(out.x) + std::abs(out.y)));
      return Diamond(mark.centre, mark.size.x / 2)
          .MoveTo(mark.centre + onSide)
          .LineTo(mark.centre + out);
    }
    case LineMark::Shape::Head:
      break;
  }
  // In the mark's own units, the arms start one length behind the tip and half a width to either
  // side.
  const Vec2 chevron[] = {turned.Map(Vec2{-1, 0.5f}), mark.centre, turned.Map(Vec2{-1, -0.5f})};
  return Path::Polyline(chevron);
}

}  // namespace

void MarkedLine::AddMark(const LineMark& mark) {
  marks_.push_back(mark);
  Invalidate();
}

Rect MarkedLine::Bounds() const {
  Rect bounds = Points().empty() ? Rect{} : LineRenderer::Bounds();
  for (const LineMark& mark : marks_) {
    // Grown by the whole diagonal and not half of it, because a head's arms reach back a full
    // length from its centre, which is the tip.
    bounds = bounds.United(Rect{mark.centre, mark.centre}.Grown(mark.size.Length() + Width()));
  }
  return bounds;
}

bool MarkedLine::IsVisible() const {
  // With marks, only the width and the colour's alpha count, so marks can show even where the line
  // has no points.
  return Width() > 0 && (marks_.empty() ? LineRenderer::IsVisible() : GetColor().a > 0);
}

void MarkedLine::Draw(Painter& painter) const {
  Path path;
  // With alpha keys the base class paints the line by itself, and the path below then holds the
  // marks alone.
  if (!AlphaKeys().empty()) {
    LineRenderer::Draw(painter);
  } else if (Points().size() > 1) {
    path = Path::Polyline(Points());
  }
  for (const LineMark& mark : marks_) path.Append(PathOf(mark, Width()));
  painter.StrokePath(path, DrawnColor(), GetStroke());
}

bool MarkedLine::Covers(Vec2 point) const {
  const auto dot = [](Vec2 one, Vec2 other) { return one.x * other.x + one.y * other.y; };
  const float reach = Width() / 2;
  const std::vector<Vec2>& points = Points();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 from = points[i], step = points[std::min(i + 1, points.size() - 1)] - from;
    const float length = dot(step, step);
    // The nearest place on the segment, as a share from 0 to 1. The last point is paired with
    // itself and has no length, so 0 is used there instead of a division by zero.
    const float along = length > 0 ? std::clamp(dot(point - from, step) / length, 0.0f, 1.0f) : 0;
    const Vec2 off = from + step * along - point;
    if (dot(off, off) <= reach * reach) return true;
  }
  return std::ranges::any_of(marks_, [&](const LineMark& mark) {
    const bool isSolid =
        mark.shape == LineMark::Shape::Bulb || mark.shape == LineMark::Shape::DiamondBulb;
    const Vec2 off = point - mark.centre;
    // A diamond bulb is judged like a round one, by the circle through its corners.
    return isSolid && dot(off, off) <= mark.size.x * mark.size.x / 4;
  });
}

void MarkedLine::AddCellOver(CellObject& cell) { cellsOver_.emplace_back(&cell); }

void MarkedLine::TellCellsOver() const {
  for (CellObject* cell : cellsOver_) {
    // The list holds handles, and one that yields null is passed over.
    if (cell) cell->EaseColors();
  }
}

Color MarkedLine::DrawnColor() const {
  const Theme& theme = CurrentTheme();
  const Drawn key{GetColor(), ink_, &theme};
  // The stored theme starts as null, so the first call always works the colour out. Themes are
  // told apart by address.
  if (drawn_.color == key.color && drawn_.ink == key.ink && drawn_.theme == key.theme) {
    return drawn_.result;
  }
  constexpr float kThinnest = 0.1f, kThinning = 0.93f, kShiftWhereLinesCross = 0.9f;
  Color color = GetColor();
  // Two coats of alpha a cover 1 - (1 - a)², which is a * (2 - a): 0.5 becomes 0.75.
  if (ink_ == Ink::Doubled || ink_ == Ink::DoubledUnderDigits) color.a *= 2 - color.a;
  // For these inks the alpha drops by 7% at a time until the digits read, or until it is no longer
  // above `kThinnest`. A colour that starts at or below that is left alone.
  const bool isUnderDigits = ink_ == Ink::UnderDigits || ink_ == Ink::DoubledUnderDigits;
  // Where two such lines cross, the inks may go nearly as far as black or white.
  const auto reads = [&](Color coat) {
    const Color crossing = coat.WithAlpha(1 - (1 - coat.a) * (1 - coat.a));
    return IsReadableGround(coat.Over(theme.cellBackground), theme) &&
           IsReadableGround(crossing.Over(theme.cellBackground), theme, kShiftWhereLinesCross);
  };
  while (isUnderDigits && color.a > kThinnest && !reads(color)) color.a *= kThinning;
  // The key goes in first, since assigning it also overwrites `result`.
  drawn_ = key;
  drawn_.result = color;
  return color;
}

}  // namespace lanternfold
