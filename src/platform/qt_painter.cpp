/*
 * Turns the engine's drawing calls into QPainter calls in pixels and queues them until the painter
 * is destroyed. SetState gives the transform, opacity and clip for the calls after it, and each
 * queued call captures values, since that state may have changed by the time it runs. Upright
 * rectangles are snapped to whole pixels, rounded ones are put together from a cached corner tile,
 * and text and sprites come from the raster cache. Turned rectangles and text, and those too large
 * for the cache, are filled as paths.
 */
#include "platform/qt_painter.h"

#include <cmath>

namespace lanternfold {
namespace {

// Larger words are filled from their outlines, and larger sprites are magnified.
constexpr float kLargestCachedText = 300;
constexpr int kLargestSprite = 4096;
constexpr float kLargestCachedCorner = 96;

QPointF ToQt(Vec2 point) { return {point.x, point.y}; }

QTransform ToQt(const Affine& m) {
  return {m.xAxis.x, m.xAxis.y, m.yAxis.x, m.yAxis.y, m.origin.x, m.origin.y};
}

QColor ToQt(Color color) {
  const auto unit = [](float channel) { return std::clamp(channel, 0.0f, 1.0f); };
  return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
}

QPainterPath ToQt(const Path& path, const Affine& toScreen = {}) {
  QPainterPath mapped;
  mapped.setFillRule(Qt::WindingFill);
  auto point = path.Points().begin();
  // Each call uses up one point, so a verb must call it as often as it has points: once for a move
  // or a line, three times for a curve.
  const auto next = [&] { return ToQt(toScreen.Map(*point++)); };
  for (const Path::Verb verb : path.Verbs()) {
    if (verb == Path::Verb::Move) mapped.moveTo(next());
    if (verb == Path::Verb::Line) mapped.lineTo(next());
    if (verb == Path::Verb::Close) mapped.closeSubpath();
    if (verb == Path::Verb::Curve) {
      // Named first because C++ leaves the order of evaluating arguments open, and every next()
      // moves on.
      const QPointF first = next(), second = next();
      mapped.cubicTo(first, second, next());
    }
  }
  return mapped;
}

// Solid while `frameWidth` is 0.
QPainterPath RoundedShape(const Rect& outer, float frameWidth, float radius,
                          const Affine& toScreen = {}) {
  Path shape = Path::RoundedRect(outer, radius);
  // A frame so wide that no inside is left becomes a solid shape.
  if (const Rect inner = outer.Grown(-frameWidth); frameWidth > 0 && !inner.IsEmpty()) {
    shape.Append(Path::RoundedRect(inner, radius - frameWidth));
  }
  QPainterPath mapped = ToQt(shape, toScreen);
  // The odd-even rule makes the inner outline a hole. A radius of 10 with a frame of 3 gives that
  // hole a radius of 7.
  mapped.setFillRule(Qt::OddEvenFill);
  return mapped;
}

QRect ToPixels(const Rect& rect) {
  return {qRound(rect.min.x), qRound(rect.min.y), qRound(rect.Width()), qRound(rect.Height())};
}

enum class Snap {
  Edges,  // Neighbours that share an edge meet exactly.
  Size,   // Equal things come out equal wherever they stand.
};

// From 10.3 to 20.6, Size rounds the length to 10 and centres it, giving 10 to 20, while Edges
// rounds each end by itself, giving 10 to 21. Spans under 8 pixels go by size in both cases, as
// one pixel more or less shows most there.
void SnapAxis(float& min, float& max, Snap snap) {
  constexpr float kThin = 8;
  // Keeps rounding errors from parting two edges that lie on the same half pixel.
  const auto round = [](float v) { return std::floor(v + 0.502f); };
  if (snap == Snap::Size || max - min < kThin) {
    // At least one pixel, so a hairline never vanishes.
    const float length = std::max(round(max - min), 1.0f);
    min = round((min + max - length) / 2);
    max = min + length;
  } else {
    min = round(min);
    max = round(max);
  }
}

Rect Snapped(Rect rect, Snap snap) {
  SnapAxis(rect.min.x, rect.max.x, snap);
  SnapAxis(rect.min.y, rect.max.y, snap);
  return rect;
}

qreal Sign(float value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

}  // namespace

QtPainter::QtPainter(QImage& target, RasterCache& rasters) : queue_(target), rasters_(rasters) {}

void QtPainter::SetState(const Affine& toScreen, float opacity, const Rect& clip) {
  toScreen_ = toScreen;
  opacity_ = opacity;
  // The clip is queued too, so it takes effect between the right drawing calls. It is in pixels,
  // which holds only while the QPainter has no transform.
  if (clip != clip_) queue_.Add([clip](QPainter& qt) { qt.setClipRect(ToPixels(clip)); });
  clip_ = clip;
}

void QtPainter::FillRect(const Rect& rect, Color color, float cornerRadius) {
  if (rect.IsEmpty()) return;
  if (!toScreen_.KeepsRectsUpright()) {
    FillPath(Path::RoundedRect(rect, cornerRadius), color);
  } else if (cornerRadius <= 0) {
    FillPixels(Snapped(toScreen_.Map(rect), Snap::Edges), color);
  } else {
    DrawRounded(Snapped(toScreen_.Map(rect), Snap::Size), color, 0, cornerRadius * PixelsPerUnit());
  }
}

void QtPainter::FrameRect(const Rect& rect, Color color, float width, float cornerRadius) {
  if (rect.IsEmpty()) return;
  if (toScreen_.KeepsRectsUpright()) {
    // The frame is a whole number of pixels and at least one: 0.2 units at 2 pixels each round to
    // 0, and become 1.
    DrawRounded(Snapped(toScreen_.Map(rect), cornerRadius > 0 ? Snap::Size : Snap::Edges), color,
                std::max(std::round(width * PixelsPerUnit()), 1.0f),
                cornerRadius * PixelsPerUnit());
  } else {
    FillShape(RoundedShape(rect, width, cornerRadius, toScreen_), Faded(color));
  }
}

// Clips by hand, so what lies outside adds no call to the queue. DrawRounded leans on this to drop
// sides that have no area.
void QtPainter::FillPixels(const Rect& pixels, Color color) {
  const Rect visible = pixels.Intersected(clip_);
  if (visible.IsEmpty()) return;
  queue_.Add(
      [area = ToPixels(visible), ink = Faded(color)](QPainter& qt) { qt.fillRect(area, ink); });
}

// Filling a shape walks all of its outline, however little of it the clip lets through, and the
// background's glows are far larger than the clock repainted in front of them each second. Where
// the clip lies inside the shape with a pixel to spare, the shape covers each of its pixels whole,
// and filling the clip gives the same pixels.
void QtPainter::FillShape(const QPainterPath& pixels, const QBrush& brush) {
  constexpr qreal kMuchLarger = 4;
  const QRect clip = ToPixels(clip_);
  const QRectF spared = QRectF(clip).adjusted(-1, -1, 1, 1), reach = pixels.controlPointRect();
  const auto area = [](const QRectF& rect) { return rect.width() * rect.height(); };
  // The bounds are compared first because pixels.contains has to walk the outline. A clip of 100
  // by 50 grows to 102 by 52, or 5304 pixels, so the shortcut needs bounds of more than 21216.
  if (!clip.isEmpty() && reach.contains(spared) && area(reach) > kMuchLarger * area(spared) &&
      pixels.contains(spared)) {
    queue_.Add([clip, brush](QPainter& qt) { qt.fillRect(clip, brush); });
    return;
  }
  queue_.Add([pixels, brush](QPainter& qt) { qt.fillPath(pixels, brush); });
}

// Smoothed paths are by far the slowest thing to fill. So the four corners come from a cached tile,
// the same shape without its straight parts, and those are plain rectangles.
void QtPainter::DrawRounded(const Rect& pixels, Color color, float frameWidth, float radius) {
  // Corners may not overlap: a rect of 100 by 40 limits a radius of 30 to 20.
  radius = std::min({radius, pixels.Width() / 2, pixels.Height() / 2});
  const float reach = std::ceil(std::max(radius, frameWidth));
  if (reach > kLargestCachedCorner) {
    FillShape(RoundedShape(pixels, frameWidth, radius), Faded(color));
    return;
  }
  // A solid rect of 100 by 40 with radius 10.5 has a reach of 11, a tile of 22 by 22 and a cut at
  // 11. The inner rect then runs from 11, 11 to 89, 29.
  const Vec2 tile{std::min(2 * reach, pixels.Width()), std::min(2 * reach, pixels.Height())};
  // The cut falls on a whole pixel even in an odd tile: 15 pixels part into 7 and 8.
  const Vec2 cut{std::floor(tile.x / 2), std::floor(tile.y / 2)};
  const Rect inner{pixels.min + cut, pixels.max - (tile - cut)};
  // The tile is made in the opaque colour and Blit adds the alpha, so a fading shape keeps using
  // the same tile.
  const QImage image =
      rasters_
          .TileImage(ToPixels({{}, tile}).size(), frameWidth, radius, ToQt(color).rgb(),
                     [&] {
                       return RoundedShape({{}, tile}, frameWidth, radius);
                     })
          .image;

  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    // Each part spans from the cut to one corner of the tile. In the tile of 22, the corner 1, 0
    // takes x from 11 to 22 and y from 0 to 11, and lands at x 11 + 78 = 89.
    const Rect source = Rect{cut, cut}.Including(tile * corner);
    if (source.IsEmpty()) continue;
    const Vec2 at = pixels.min + source.min + inner.Size() * corner;
    Blit(image, QPoint(qRound(at.x), qRound(at.y)), color.a, ToPixels(source));
  }

  // The sides run from the outer edge to the hole. Including the inner rect matters for wide
  // frames: with a frame of 8 on a rect 10 wide, the left and right sides both stop at 5, where
  // they would otherwise overlap and blend twice.
  const Rect hole =
      frameWidth > 0 ? pixels.Grown(-frameWidth).Including(inner.min).Including(inner.max) : inner;
  FillPixels({{inner.min.x, pixels.min.y}, {inner.max.x, hole.min.y}}, color);
  FillPixels({{inner.min.x, hole.max.y}, {inner.max.x, pixels.max.y}}, color);
  FillPixels({{pixels.min.x, inner.min.y}, {hole.min.x, inner.max.y}}, color);
  FillPixels({{hole.max.x, inner.min.y}, {pixels.max.x, inner.max.y}}, color);
  if (frameWidth <= 0) FillPixels(inner, color);
}

void QtPainter::FillPath(const Path& path, const Paint& paint) {
  FillShape(ToQt(path, toScreen_), BrushFor(paint));
}

void QtPainter::StrokePath(const Path& path, const Paint& paint, const Stroke& stroke) {
  if (stroke.width <= 0) return;
  const bool isRound = stroke.cap == Stroke::Cap::Round;
  const Qt::PenCapStyle cap = isRound                           ? Qt::RoundCap
                              : stroke.cap == Stroke::Cap::Flat ? Qt::FlatCap
                                                                : Qt::SquareCap;
  // The path is already in pixels, so the pen's width has to be scaled to match.
  QPen pen(BrushFor(paint), stroke.width * PixelsPerUnit(), Qt::SolidLine, cap,
           isRound ? Qt::RoundJoin : Qt::MiterJoin);
  // QPen counts dashes in pen widths: a dash of 6 on a stroke 2 wide becomes 3.
  if (stroke.dash > 0) pen.setDashPattern({stroke.dash / stroke.width, stroke.gap / stroke.width});
  queue_.Add([pixels = ToQt(path, toScreen_), pen](QPainter& qt) { qt.strokePath(pixels, pen); });
}

void QtPainter::DrawSprite(std::string_view name, const Rect& rect, Color tint) {
  if (rect.IsEmpty()) return;
  const QRgb rgb = ToQt(tint).rgb();
  // A picture's y points down.
  const Vec2 right = toScreen_.xAxis, down = -toScreen_.yAxis;

  const QRect pixels = ToPixels(Snapped(toScreen_.Map(rect), Snap::Size));
  if (toScreen_.KeepsRectsUpright() && std::max(pixels.width(), pixels.height()) < kLargestSprite) {
    // The size is in pixels already, so the orientation keeps only the signs of the axes: flips
    // and quarter turns.
    const QTransform orientation(Sign(right.x), Sign(right.y), Sign(down.x), Sign(down.y), 0, 0);
    Blit(rasters_.SpriteImage(name, pixels.size(), orientation, rgb).image, pixels.topLeft(),
         tint.a);
    return;
  }

  // Turned pictures are sampled from a finer image, to stay sharp.
  const auto side = [](float length) { return std::clamp(qRound(length * 2), 1, kLargestSprite); };
  // Two image pixels for each pixel on the screen: 30 units at 2 pixels each ask for 120.
  const QSize size(side(rect.Width() * right.Length()), side(rect.Height() * down.Length()));
  const QImage image = rasters_.SpriteImage(name, size, {}, rgb).image;
  // Takes image pixels to the screen. The image's first row belongs at the rect's upper edge, as
  // the engine's y points up, so the origin is the corner at 0, 1.
  const QTransform turned =
      ToQt({right * (rect.Width() / size.width()), down * (rect.Height() / size.height()),
            toScreen_.Map(rect.At({0, 1}))});
  queue_.Add([turned](QPainter& qt) { qt.setTransform(turned); });
  Blit(image, {}, tint.a);
  // Later calls, clips among them, count on an untransformed QPainter.
  queue_.Add([](QPainter& qt) { qt.resetTransform(); });
}

void QtPainter::DrawText(std::string_view text, FontStyle font, float size, Vec2 origin,
                         Color color) {
  // Glyph outlines have y down and the engine has y up, hence the minus.
  const Affine fromEms{toScreen_.xAxis * size, toScreen_.yAxis * -size, toScreen_.Map(origin)};
  const float pixelSize = fromEms.xAxis.x;
  // Cached text is upright and scaled alike both ways; anything else goes through its outline.
  const bool isPlain = fromEms.xAxis.y == 0 && fromEms.yAxis.x == 0 && pixelSize > 0 &&
                       std::abs(fromEms.yAxis.y - pixelSize) < 0.01f;
  if (!isPlain || pixelSize > kLargestCachedText) {
    FillShape(ToQt(fromEms).map(rasters_.Fonts().Outline(text, font)), Faded(color));
    return;
  }
  const Vec2 at = fromEms.origin;
  // Skips text out of sight before any shaping. The margins leave room for parts below the
  // baseline and above it. Text that ends left of the clip is not caught, since its width isn't
  // known here.
  if (at.y + pixelSize < clip_.min.y || at.y - 2 * pixelSize > clip_.max.y ||
      at.x > clip_.max.x + pixelSize) {
    return;
  }
  const float left = std::floor(at.x);
  // The fraction of a pixel picks one of a few cached shifts, so moving text needs few images.
  // With four phases, say, an x of 12.6 gives left 12 and phase 2.
  const int phase = static_cast<int>((at.x - left) * RasterCache::kTextPhases);
  const auto raster = rasters_.TextImage(text, font, pixelSize, phase, ToQt(color).rgb());
  Blit(raster.image, QPoint(qRound(left), qRound(at.y)) + raster.offset, color.a);
}

// The determinant is the area in pixels of one square unit, so its root is a mean scale: axes of 2
// and 8 pixels give 4. It is negative when the transform mirrors, hence the abs.
float QtPainter::PixelsPerUnit() const { return std::sqrt(std::abs(toScreen_.Determinant())); }

QColor QtPainter::Faded(Color color) const { return ToQt(color.WithAlpha(color.a * opacity_)); }

QBrush QtPainter::BrushFor(const Paint& paint) const {
  if (paint.kind == Paint::Kind::Solid) return Faded(paint.color);
  const QPointF from = ToQt(toScreen_.Map(paint.from)), to = ToQt(toScreen_.Map(paint.to));
  // The gradient subclasses add no data of their own, so a plain QGradient holds either kind
  // whole.
  QGradient gradient = QLinearGradient(from, to);
  if (paint.kind == Paint::Kind::Radial) {
    // `from` is the centre and `to` lies on the rim. Only their distance on the screen counts, so
    // the glow stays a circle even when the axes scale differently.
    gradient = QRadialGradient(from, QLineF(from, to).length());
  }
  for (const Paint::Stop& stop : paint.stops) gradient.setColorAt(stop.at, Faded(stop.color));
  return gradient;
}

void QtPainter::Blit(const QImage& image, QPoint topLeft, float alpha, const QRect& part) {
  queue_.Add([image, topLeft, part, opacity = alpha * opacity_](QPainter& qt) {
    if (opacity < 1) qt.setOpacity(opacity);
    qt.drawImage(topLeft, image, part.isNull() ? image.rect() : part);
    // Set back to 1 because fills carry their opacity in the colour, and would fade twice.
    if (opacity < 1) qt.setOpacity(1);
  });
}

}  // namespace lanternfold
