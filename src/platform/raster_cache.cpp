/*
 * Makes the images of sprites, texts and corner tiles, and keeps them in one cache of 24 MiB that
 * drops the least recently used. Every kind builds a binary key from its own leading number and
 * the values that shape its pixels, and Cached either finds that key or runs the maker. A text is
 * put together from glyphs cached one by one where they share no pixel, and filled as one path
 * otherwise. Opacity is in none of the keys, as the painter adds it when it draws.
 */
#include "platform/raster_cache.h"

#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <stdexcept>

namespace lanternfold {
namespace {

constexpr qsizetype kCacheBytes = 24 << 20;
constexpr float kSizesPerPixel = 8;

// The numbers go in as raw bytes. The first one names the kind, and a kind always has the same
// count of numbers, so the name that follows can't be mistaken for one of them.
QByteArray MakeKey(std::initializer_list<int> numbers, std::string_view name) {
  QByteArray key(reinterpret_cast<const char*>(numbers.begin()), numbers.size() * sizeof(int));
  return key.append(name.data(), name.size());
}

QImage BlankImage(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage FilledImage(QSize size, const QPainterPath& shape, QRgb color) {
  QImage image = BlankImage(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // A QColor made from a QRgb ignores the alpha, so the fill is opaque.
  painter.fillPath(shape, QColor(color));
  painter.end();
  return image;
}

// The pixels are premultiplied, so no channel may exceed the alpha. Multiplying by a tint of at
// most 255 / 255 only shrinks them: 200 under a tint of 128 becomes 100.
void Tint(QImage& image, QRgb tint) {
  for (int y = 0; y < image.height(); ++y) {
    auto* const row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      row[x] = qRgba(qRed(row[x]) * qRed(tint) / 255, qGreen(row[x]) * qGreen(tint) / 255,
                     qBlue(row[x]) * qBlue(tint) / 255, qAlpha(row[x]));
    }
  }
}

// The pixels of `part` replace those of `image` at `place`, as a painter's source mode would put
// them, without a painter.
void CopyInto(QImage& image, const QImage& part, QPoint place) {
  // Cut to the image, so no row is written past its end. Without an overlap the rect is empty and
  // the loop doesn't run. Both images must have four bytes a pixel.
  const QRect covered = QRect(place, part.size()) & image.rect();
  const auto rowBytes = static_cast<std::size_t>(covered.width()) * sizeof(QRgb);
  for (int y = covered.top(); y <= covered.bottom(); ++y) {
    std::memcpy(image.scanLine(y) + covered.left() * sizeof(QRgb),
                part.constScanLine(y - place.y()) + (covered.left() - place.x()) * sizeof(QRgb),
                rowBytes);
  }
}

}  // namespace

RasterCache::RasterCache() : rasters_(kCacheBytes) {}

RasterCache::~RasterCache() = default;

template <class Make>
RasterCache::Raster RasterCache::Cached(const QByteArray& key, Make make) {
  if (const Raster* known = rasters_.object(key)) return *known;
  Raster made = make();
  // The cache owns the new Raster, and deletes it at once if it costs more than the whole limit,
  // so the caller gets `made` instead of a pointer. Copies of a QImage share their pixels, which
  // keeps this cheap.
  rasters_.insert(key, new Raster(made), made.image.sizeInBytes() + key.size() + sizeof(Raster));
  return made;
}

RasterCache::Raster RasterCache::SpriteImage(std::string_view name, QSize size,
                                             const QTransform& orientation, QRgb tint) {
  constexpr int kSprite = 0;
  const QByteArray key = MakeKey(
      {kSprite, size.width(), size.height(), qRound(orientation.m11()), qRound(orientation.m12()),
       qRound(orientation.m21()), qRound(orientation.m22()), static_cast<int>(tint)},
      name);
  return Cached(key, [&] {
    QImage image = BlankImage(size);
    {
      // The inner block ends this painter before Tint writes to the pixels.
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      // With the origin in the middle, flips and quarter turns leave the picture inside the image.
      painter.translate(size.width() / 2.0, size.height() / 2.0);
      painter.setTransform(orientation, /*combine=*/true);
      // A quarter turn swaps the sides: to fill an image of 40 by 20, the picture is drawn 20 by
      // 40 and then turned.
      const QSizeF upright = orientation.m11() == 0 ? size.transposed() : size;
      Svg(name).render(&painter, {{-upright.width() / 2, -upright.height() / 2}, upright});
    }
    Tint(image, tint);
    return Raster{image, {}};
  });
}

RasterCache::Raster RasterCache::TextImage(std::string_view text, FontStyle font, float pixelSize,
                                           int phase, QRgb color) {
  constexpr int kText = 1;
  // Sizes go in eighths of a pixel: 13.3 gives 106 steps and is drawn at 13.25. The scale below
  // comes from the steps, not from `pixelSize`, so a key stands for one size exactly.
  const int sizeSteps = qRound(pixelSize * kSizesPerPixel);
  const QByteArray key = MakeKey({kText, static_cast<int>(font.weight), font.italic, sizeSteps,
                                  phase, static_cast<int>(color)},
                                 text);
  return Cached(key, [&] {
    const qreal scale = sizeSteps / kSizesPerPixel;
    const QTransform toPixels(scale, 0, 0, scale, qreal(phase) / kTextPhases, 0);
    std::vector<Piece> pieces;
    QRectF whole;
    for (QtFonts::PlacedGlyph& glyph : fonts_.Glyphs(text, font)) {
      if (glyph.outline.isEmpty()) continue;  // A blank.
      QPainterPath outline = toPixels.map(glyph.outline);
      // The control points' bounds hold the whole curve and are quicker to find than its exact
      // bounds.
      const QRectF reach = outline.controlPointRect();
      whole = whole.isNull() ? reach : whole.united(reach);
      pieces.push_back({outline, reach.toAlignedRect().adjusted(0, 0, 1, 1), glyph});
    }
    const QRect pixels = whole.toAlignedRect().adjusted(0, 0, 1, 1);
    // Composing copies whole pixel rects over each other, so where two of them meet, the later
    // glyph would wipe out part of the earlier one.
    if (!ShareAPixel(pieces)) {
      return Raster{Composed(pixels, pieces, font, sizeSteps, phase, color), pixels.topLeft()};
    }
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    for (const Piece& piece : pieces) outline.addPath(piece.outline);
    // The outline moves so that its bounds start at 0, 0, and the offset returned with the image
    // lets the painter undo that.
    return Raster{FilledImage(pixels.size(), outline.translated(-pixels.topLeft()), color),
                  pixels.topLeft()};
  });
}

// Compares each pair once: 20 glyphs take at most 190 tests.
bool RasterCache::ShareAPixel(const std::vector<Piece>& pieces) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
      if (pieces[i].pixels.intersects(pieces[j].pixels)) return true;
    }
  }
  return false;
}

// A glyph that stands apart from the others has the same pixels whether it is filled alone or
// with them, so each is filled once at its place and the words that it is in are put together from
// it. So a clock fills only the digit that it has not shown at that place yet.
QImage RasterCache::Composed(const QRect& pixels, const std::vector<Piece>& pieces, FontStyle font,
                             int sizeSteps, int phase, QRgb color) {
  constexpr int kGlyph = 3;
  QImage image = BlankImage(pixels.size());
  for (const Piece& piece : pieces) {
    const QPointF place = piece.glyph.place;
    std::array<int, 4> placeBits{};
    // Two doubles fill the four ints exactly; where qreal is a float this doesn't compile.
    static_assert(sizeof(placeBits) == 2 * sizeof(qreal));
    const qreal coordinates[] = {place.x(), place.y()};
    std::memcpy(placeBits.data(), coordinates, sizeof(placeBits));
    const QByteArray key =
        MakeKey({kGlyph, static_cast<int>(font.weight), font.italic, sizeSteps, phase,
                 static_cast<int>(color), static_cast<int>(piece.glyph.font),
                 static_cast<int>(piece.glyph.glyph), placeBits[0], placeBits[1], placeBits[2],
                 placeBits[3], piece.pixels.width(), piece.pixels.height()},
                "");
    // The key holds the glyph's place to the last bit, so only the whole pixels that part two
    // places differ: moved by those, the outline's points are the same numbers.
    const Raster glyph = Cached(key, [&] {
      return Raster{FilledImage(piece.pixels.size(),
                                piece.outline.translated(-piece.pixels.topLeft()), color),
                    {}};
    });
    // Both rects count from the text's origin, so their difference is the glyph's place within the
    // image.
    CopyInto(image, glyph.image, piece.pixels.topLeft() - pixels.topLeft());
  }
  return image;
}

RasterCache::Raster RasterCache::TileImage(QSize size, float frameWidth, float radius, QRgb color,
                                           const std::function<QPainterPath()>& shape) {
  constexpr int kTile = 2;
  // The painter passes a frame that is 0 or a whole number, so rounding it loses nothing. Radii
  // that round to the same eighth share the tile that was made first.
  const QByteArray key = MakeKey({kTile, size.width(), size.height(), qRound(frameWidth),
                                  qRound(radius * kSizesPerPixel), static_cast<int>(color)},
                                 "");
  return Cached(key, [&] { return Raster{FilledImage(size, shape(), color), {}}; });
}

QSvgRenderer& RasterCache::Svg(std::string_view name) {
  auto known = svgs_.find(name);
  if (known == svgs_.end()) {
    const std::string path = ":/Sprites/" + std::string(name) + ".svg";
    auto renderer = std::make_unique<QSvgRenderer>(QString::fromStdString(path));
    known = svgs_.emplace(name, std::move(renderer)).first;
  }
  // A renderer that failed to load stays in the map, so asking again throws again without another
  // read. The exception leaves Cached before anything is inserted.
  if (!known->second->isValid()) throw std::runtime_error("No sprite named " + known->first);
  return *known->second;
}

}  // namespace lanternfold
