/*
 * Measures and outlines text by laying it out as one line at 256 pixels and scaling the result
 * down to ems. Width remembers its numbers for each face, and puts the shapings of plain words
 * into a small ring that Glyphs searches before it shapes a text again. Glyphs takes each glyph's
 * outline from the face's store, moves it to its place and scales it, and Outline joins those
 * pieces into one path.
 */
#include "platform/qt_fonts.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>

namespace lanternfold {
namespace {

// A cache that has grown past its limit is emptied whole before the next lookup.
constexpr std::size_t kMostCachedWidths = 8192;
constexpr std::size_t kMostCachedGlyphs = 2048;

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), text.size()); }

// Printable ASCII without blanks: a line laid out of it advances exactly as far as the font's
// metrics measure it, which is not so for trailing blanks or text written right to left.
bool IsPlainWord(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~'; });
}

}  // namespace

float QtFonts::Width(std::string_view text, FontStyle font) {
  Face& face = FaceFor(font);
  // Cleared before the lookup, since `entry` has to stay valid until the width is stored through
  // it.
  if (face.widths.size() > kMostCachedWidths) face.widths.clear();
  const auto [entry, isNew] = face.widths.try_emplace(std::string(text));
  if (!isNew) return entry->second;
  if (IsPlainWord(text)) {
    // The index wraps around, so the ninth word takes the slot of the first.
    RecentShaping& recent = recent_[nextRecent_++ % kRecentShapings];
    recent = {std::string(text), {font.weight, font.italic}, Shape(face.font, text)};
    // An advance of 640 at 256 pixels is a width of 2.5 ems.
    entry->second = static_cast<float>(recent.shaping.advance / kShapingSize);
  } else {
    entry->second = QFontMetricsF(face.font).horizontalAdvance(ToQString(text)) / kShapingSize;
  }
  return entry->second;
}

QtFonts::Shaping QtFonts::Shape(const QFont& font, std::string_view text) {
  QTextLayout layout(ToQString(text), font);
  layout.setCacheEnabled(false);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  // The line's glyphs stand on a baseline one ascent below its top.
  if (!line.isValid()) return {layout.glyphRuns(), 0, 0};
  return {layout.glyphRuns(), line.ascent(), line.horizontalAdvance()};
}

// The pointer leads into the ring and holds until Width reuses that slot. Null when the text is
// not among the latest words.
const QtFonts::Shaping* QtFonts::RecentlyShaped(std::string_view text, FontStyle font) const {
  const std::pair face{font.weight, font.italic};
  for (const RecentShaping& recent : recent_) {
    if (recent.face == face && recent.text == text) return &recent.shaping;
  }
  return nullptr;
}

// The same path, point for point, as the font's own outline of the whole text.
QPainterPath QtFonts::Outline(std::string_view text, FontStyle font) {
  QPainterPath path;
  // Under the default odd-even rule, glyphs that overlap would leave holes where they cross.
  path.setFillRule(Qt::WindingFill);
  for (const PlacedGlyph& glyph : Glyphs(text, font)) path.addPath(glyph.outline);
  return path;
}

// The outlines of the glyphs at the places that shaping gives them.
std::vector<QtFonts::PlacedGlyph> QtFonts::Glyphs(std::string_view text, FontStyle font) {
  Face& face = FaceFor(font);
  const Shaping* const recent = RecentlyShaped(text, font);
  const Shaping shaping = recent ? *recent : Shape(face.font, text);

  const QTransform toEms = QTransform::fromScale(1.0 / kShapingSize, 1.0 / kShapingSize);
  const qreal baseline = shaping.baseline;
  std::vector<PlacedGlyph> placed;
  for (const QGlyphRun& run : shaping.runs) {
    const QRawFont glyphFont = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> places = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      // Shaping counts y from the line's top. With a baseline of 248, a glyph at y 248 moves to 0,
      // on the baseline.
      const QPointF place(places[i].x(), places[i].y() - baseline);
      const auto [outline, fontIndex] = GlyphOutline(face, glyphFont, glyphs[i]);
      QPainterPath atPlace = toEms.map(outline->translated(place));
      atPlace.setFillRule(Qt::WindingFill);
      placed.push_back({atPlace, fontIndex, glyphs[i], place});
    }
  }
  return placed;
}

// Use the pointer before the next call, which may clear the outlines. The index stays the same for
// a font, because `kept` only grows at its end, so raster keys can tell fonts apart by it.
std::pair<const QPainterPath*, std::size_t> QtFonts::GlyphOutline(Face& face, const QRawFont& font,
                                                                  quint32 glyph) {
  auto known = std::ranges::find(face.kept, font, &KeptOutlines::font);
  if (known == face.kept.end()) known = face.kept.insert(known, KeptOutlines{font, {}});
  if (known->outlines.size() > kMostCachedGlyphs) known->outlines.clear();
  const auto [entry, isNew] = known->outlines.try_emplace(glyph);
  if (isNew) entry->second = font.pathForGlyph(glyph);
  return {&entry->second, static_cast<std::size_t>(known - face.kept.begin())};
}

// A face is set up at its first use and never removed. References into a std::map survive later
// insertions, so the returned one stays valid.
QtFonts::Face& QtFonts::FaceFor(FontStyle style) {
  const auto [entry, isNew] = faces_.try_emplace({style.weight, style.italic});
  if (isNew) {
    QFont& font = entry->second.font;
    font.setFamilies({"Inter"});
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(kShapingSize);
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    font.setItalic(style.italic);
  }
  return entry->second;
}

}  // namespace lanternfold
