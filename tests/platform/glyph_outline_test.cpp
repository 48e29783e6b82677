#include <gmock/gmock.h>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <string>

#include "platform/offscreen_display.h"
#include "platform/qt_fonts.h"
#include "platform/raster_cache.h"

// The font libraries keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libfreetype\nleak:libharfbuzz\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace lanternfold {
namespace {

// The font's own outline of the whole text, which words and the clock were filled from before their
// glyphs' outlines were kept.
QPainterPath WholeTextOutline(QtFonts& fonts, std::string_view text, FontStyle font) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.addText(0, 0, fonts.ShapingFont(font), QString::fromUtf8(text.data(), text.size()));
  constexpr qreal kEm = 1.0 / QtFonts::kShapingSize;
  return QTransform::fromScale(kEm, kEm).map(path);
}

// Point for point, so that what is filled from it is the same to the last pixel.
void ExpectSamePath(const QPainterPath& actual, const QPainterPath& expected) {
  ASSERT_EQ(actual.elementCount(), expected.elementCount());
  EXPECT_EQ(actual.fillRule(), expected.fillRule());
  for (int i = 0; i < expected.elementCount(); ++i) {
    const QPainterPath::Element a = actual.elementAt(i), e = expected.elementAt(i);
    ASSERT_TRUE(a.type == e.type && a.x == e.x && a.y == e.y) << "element " << i;
  }
}

TEST(GlyphOutlineTest, TextIsOutlinedAsTheFontOutlinesItWhole) {
  const OffscreenDisplay display;  // Fonts need an application.
  QtFonts fonts;
  const FontStyle styles[] = {
      {FontWeight::Regular, false}, {FontWeight::SemiBold, false}, {FontWeight::Bold, true}};
  // Kerned pairs, a ligature, accents, a glyph from a fallback font, blanks at the ends.
  const char* const texts[] = {"0:07", "12:59", "1:00:00",      "AV To", "office",
                               "Wåvé", "→ Ω",   " two  words ", ""};
  for (const FontStyle& style : styles) {
    for (const char* text : texts) {
      SCOPED_TRACE(text);
      // Measured first, as the layout measures a word before it is drawn: the drawing may take the
      // glyphs that measuring it shaped, and the width is still the font's own.
      const QFontMetricsF metrics(fonts.ShapingFont(style));
      EXPECT_EQ(fonts.Width(text, style),
                static_cast<float>(metrics.horizontalAdvance(QString::fromUtf8(text)) /
                                   QtFonts::kShapingSize));
      // Again, from the glyphs that the first time kept.
      for (int time = 0; time < 2; ++time) {
        ExpectSamePath(fonts.Outline(text, style), WholeTextOutline(fonts, text, style));
      }
    }
  }
}

// A word's image as it was made before glyphs were kept: its whole outline filled at once.
RasterCache::Raster FilledWhole(QtFonts& fonts, std::string_view text, FontStyle font,
                                float pixelSize, int phase, QRgb color) {
  const qreal scale = qRound(pixelSize * 8) / 8.0;
  const QPainterPath outline =
      QTransform(scale, 0, 0, scale, qreal(phase) / RasterCache::kTextPhases, 0)
          .map(fonts.Outline(text, font));
  const QRect pixels = outline.controlPointRect().toAlignedRect().adjusted(0, 0, 1, 1);
  QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(outline.translated(-pixels.topLeft()), QColor(color));
  painter.end();
  return {image, pixels.topLeft()};
}

TEST(GlyphOutlineTest, WordsPutTogetherFromTheirGlyphsKeepEveryPixel) {
  const OffscreenDisplay display;
  RasterCache rasters;
  QtFonts reference;
  struct Case {
    const char* text;
    FontStyle font;
    float pixelSize;
  };
  // Glyphs far apart, as in a clock, and glyphs that share pixels, which are filled whole.
  const Case cases[] = {{"0:07", {}, 30.3f},
                        {"0:08", {}, 30.3f},
                        {"10:08", {}, 14},
                        {"1:00:00", {}, 61},
                        {"AV office", {FontWeight::Bold}, 22},
                        {"Wåvé", {FontWeight::SemiBold, true}, 17.6f},
                        {" 4 ", {}, 9}};
  const QRgb colors[] = {qRgb(0x22, 0x23, 0x2E), qRgb(0xF4, 0xEF, 0xE6)};
  // Twice each, the second time from the glyphs that the first kept.
  for (int time = 0; time < 2; ++time) {
    for (const Case& c : cases) {
      for (int phase = 0; phase < RasterCache::kTextPhases; ++phase) {
        for (const QRgb color : colors) {
          SCOPED_TRACE(testing::Message()
                       << c.text << " phase " << phase << " size " << c.pixelSize);
          const auto made = rasters.TextImage(c.text, c.font, c.pixelSize, phase, color);
          const auto expected = FilledWhole(reference, c.text, c.font, c.pixelSize, phase, color);
          EXPECT_EQ(made.offset, expected.offset);
          EXPECT_TRUE(made.image == expected.image);
        }
      }
    }
  }
}

}  // namespace
}  // namespace lanternfold
