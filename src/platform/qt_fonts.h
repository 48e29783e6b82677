#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRawFont>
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

  // The outline and the place of a font's glyph in `face.kept`.
  static std::pair<const QPainterPath*, std::size_t> GlyphOutline(Face& face, const QRawFont& font,
                                                                  quint32 glyph);

  Face& FaceFor(FontStyle style);

  std::map<std::pair<FontWeight, bool>, Face> faces_;
};

}  // namespace lanternfold
