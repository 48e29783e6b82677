#pragma once

#include <string_view>

namespace lanternfold {

enum class FontWeight { Regular = 400, Medium = 500, SemiBold = 600, Bold = 700 };

struct FontStyle {
  FontWeight weight = FontWeight::Regular;
  bool italic = false;

  friend constexpr bool operator==(FontStyle, FontStyle) = default;
};

// A line's reach above and below its baseline, in ems. Capitals and digits come out centred.
inline constexpr float kFontAscent = 0.97f;
inline constexpr float kFontDescent = 0.24f;

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;

  // The advance of a piece of UTF-8 text, in ems.
  virtual float Width(std::string_view text, FontStyle font) = 0;
};

}  // namespace lanternfold
