#pragma once

#include <QFont>
#include <QPainterPath>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/text/font.h"

namespace lanternfold {

// Shapes text with Inter, or with the system's sans where that is missing. Everything is shaped at
// one large, unhinted size, so a text has the same proportions however it is scaled.
class QtFonts : public FontMetrics {
 public:
  float Width(std::string_view text, FontStyle font) override;

  // The glyphs in ems, y down, from the left end of the baseline.
  QPainterPath Outline(std::string_view text, FontStyle font);

 private:
  struct Face {
    QFont font;
    std::unordered_map<std::string, float> widths;
  };

  Face& FaceFor(FontStyle style);

  std::map<std::pair<FontWeight, bool>, Face> faces_;
};

}  // namespace lanternfold
