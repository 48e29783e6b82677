#include "platform/qt_fonts.h"

#include <QFontMetricsF>
#include <QTransform>

namespace lanternfold {
namespace {

constexpr int kShapingSize = 256;
constexpr std::size_t kMostCachedWidths = 8192;

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), text.size()); }

}  // namespace

float QtFonts::Width(std::string_view text, FontStyle font) {
  Face& face = FaceFor(font);
  if (face.widths.size() > kMostCachedWidths) face.widths.clear();
  const auto [entry, isNew] = face.widths.try_emplace(std::string(text));
  if (isNew) {
    entry->second = QFontMetricsF(face.font).horizontalAdvance(ToQString(text)) / kShapingSize;
  }
  return entry->second;
}

QPainterPath QtFonts::Outline(std::string_view text, FontStyle font) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.addText(0, 0, FaceFor(font).font, ToQString(text));
  return QTransform::fromScale(1.0 / kShapingSize, 1.0 / kShapingSize).map(path);
}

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
