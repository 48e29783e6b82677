#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPainterPath>
#include <QRawFont>
#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/font.h"

namespace lanternfold {

// Shapes text with Inter, or with the system's sans where that is missing. Everything is shaped at
// one large, unhinted size, so a text has the same proportions however it is scaled.
class QtFonts : public FontMetrics {
 public:
  float Width(std::string_view text, FontStyle font) override;

  // One glyph of a shaped text, in ems, y down, from the left end of the text's baseline.
  struct PlacedGlyph {
    QPainterPath outline;  // At its place.
    std::size_t font = 0;  // Tells the face's own glyphs from those of each fallback.
    quint32 glyph = 0;
    QPointF place;  // At the shaping size.
  };

  // The glyphs in ems, y down, from the left end of the baseline.
  QPainterPath Outline(std::string_view text, FontStyle font);
  // The same, glyph by glyph: filled one by one where they touch no pixel in common, their pixels
  // are those of the whole outline.
  std::vector<PlacedGlyph> Glyphs(std::string_view text, FontStyle font);
  // The font that shapes a style, at the shaping size.
  const QFont& ShapingFont(FontStyle font) { return FaceFor(font).font; }
  static constexpr int kShapingSize = 256;

 private:
  // The outlines of one font's glyphs at the shaping size. Reading a glyph's outline from the font
  // costs more than shaping the whole text, and a clock shows the same ten digits again and again.
  struct KeptOutlines {
    QRawFont font;
    std::unordered_map<quint32, QPainterPath> outlines;
  };

  struct Face {
    QFont font;
    std::unordered_map<std::string, float> widths;
    std::vector<KeptOutlines> kept;  // One for the face and one for each fallback that it met.
  };

  // A text laid out in one line at the shaping size.
  struct Shaping {
    QList<QGlyphRun> runs;
    qreal baseline = 0;  // From the line's top.
    qreal advance = 0;
  };

  // The latest words that were shaped for their widths. A text is measured by the layout and
  // drawn soon after, as the clock's new time is every second, and one shaping serves both.
  struct RecentShaping {
    std::string text;
    std::pair<FontWeight, bool> face;
    Shaping shaping;
  };
  static constexpr std::size_t kRecentShapings = 8;

  static Shaping Shape(const QFont& font, std::string_view text);
  const Shaping* RecentlyShaped(std::string_view text, FontStyle font) const;

  // The outline and the place of a font's glyph in `face.kept`.
  static std::pair<const QPainterPath*, std::size_t> GlyphOutline(Face& face, const QRawFont& font,
                                                                  quint32 glyph);

  Face& FaceFor(FontStyle style);

  std::map<std::pair<FontWeight, bool>, Face> faces_;
  std::array<RecentShaping, kRecentShapings> recent_;
  std::size_t nextRecent_ = 0;
};

}  // namespace lanternfold
