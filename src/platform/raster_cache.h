#pragma once

#include <QCache>
#include <QImage>
#include <QTransform>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt_fonts.h"

class QSvgRenderer;

namespace lanternfold {

// Sprites, words and corners, rasterised once at the exact size and in the colour in which they are
// shown. The least recently used make room for new ones.
class RasterCache {
 public:
  struct Raster {
    QImage image;
    QPoint offset;  // From the point asked for to the image's top-left corner.
  };

  // Horizontal positions of text are kept to this fraction of a pixel.
  static constexpr int kTextPhases = 3;

  RasterCache();
  ~RasterCache();

  QtFonts& Fonts() { return fonts_; }

  // `orientation` is a quarter turn or a mirroring about the middle. Throws when there is no such
  // sprite.
  Raster SpriteImage(std::string_view name, QSize size, const QTransform& orientation, QRgb tint);
  Raster TextImage(std::string_view text, FontStyle font, float pixelSize, int phase, QRgb color);
  // The corners of a rounded plate or frame. `shape` is asked for only when the tile is new.
  Raster TileImage(QSize size, float frameWidth, float radius, QRgb color,
                   const std::function<QPainterPath()>& shape);

 private:
  // A glyph of a text, in pixels.
  struct Piece {
    QPainterPath outline;
    QRect pixels;  // All that filling it may touch.
    QtFonts::PlacedGlyph glyph;
  };

  template <class Make>
  Raster Cached(const QByteArray& key, Make make);
  static bool ShareAPixel(const std::vector<Piece>& pieces);
  QImage Composed(const QRect& pixels, const std::vector<Piece>& pieces, FontStyle font,
                  int sizeSteps, int phase, QRgb color);
  QSvgRenderer& Svg(std::string_view name);

  QtFonts fonts_;
  QCache<QByteArray, Raster> rasters_;
  std::map<std::string, std::unique_ptr<QSvgRenderer>, std::less<>> svgs_;
};

}  // namespace lanternfold
