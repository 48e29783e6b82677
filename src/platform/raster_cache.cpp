#include "platform/raster_cache.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

namespace lanternfold {
namespace {

constexpr qsizetype kCacheBytes = 24 << 20;
constexpr float kSizesPerPixel = 8;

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
  painter.fillPath(shape, QColor(color));
  painter.end();
  return image;
}

void Tint(QImage& image, QRgb tint) {
  for (int y = 0; y < image.height(); ++y) {
    auto* const row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      row[x] = qRgba(qRed(row[x]) * qRed(tint) / 255, qGreen(row[x]) * qGreen(tint) / 255,
                     qBlue(row[x]) * qBlue(tint) / 255, qAlpha(row[x]));
    }
  }
}

}  // namespace

RasterCache::RasterCache() : rasters_(kCacheBytes) {}

RasterCache::~RasterCache() = default;

template <class Make>
RasterCache::Raster RasterCache::Cached(const QByteArray& key, Make make) {
  if (const Raster* known = rasters_.object(key)) return *known;
  Raster made = make();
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
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.translate(size.width() / 2.0, size.height() / 2.0);
      painter.setTransform(orientation, /*combine=*/true);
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
  const int sizeSteps = qRound(pixelSize * kSizesPerPixel);
  const QByteArray key = MakeKey({kText, static_cast<int>(font.weight), font.italic, sizeSteps,
                                  phase, static_cast<int>(color)},
                                 text);
  return Cached(key, [&] {
    const qreal scale = sizeSteps / kSizesPerPixel;
    const QPainterPath outline = QTransform(scale, 0, 0, scale, qreal(phase) / kTextPhases, 0)
                                     .map(fonts_.Outline(text, font));
    const QRect pixels = outline.controlPointRect().toAlignedRect().adjusted(0, 0, 1, 1);
    return Raster{FilledImage(pixels.size(), outline.translated(-pixels.topLeft()), color),
                  pixels.topLeft()};
  });
}

RasterCache::Raster RasterCache::TileImage(QSize size, float frameWidth, float radius, QRgb color,
                                           const std::function<QPainterPath()>& shape) {
  constexpr int kTile = 2;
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
  if (!known->second->isValid()) throw std::runtime_error("No sprite named " + known->first);
  return *known->second;
}

}  // namespace lanternfold
