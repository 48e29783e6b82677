/*
 * Finds a line's colour, or the name to look it up by, in its type, a string of parts divided by
 * '/'. What follows the override word is either numbers, which OverrideColor reads, or a name,
 * which ColorNameOf returns.
 */
#include "board/lines/line_colors.h"

#include <algorithm>
#include <array>

#include "services/theme/theme_manager.h"
#include "support/numbers.h"
#include "support/text.h"

namespace lanternfold {
namespace {

constexpr std::string_view kOverrideWord = "overrideColor";

// What follows the word in the first modifier that holds it.
std::string_view OverrideArguments(std::string_view lineType) {
  const std::size_t at = lineType.find(kOverrideWord);
  if (at == std::string_view::npos) return {};
  return Split(lineType.substr(at + kOverrideWord.size()), '/').front();
}

}  // namespace

Color OverlayColor(float alpha) {
  constexpr Color kGrey{0.5f, 0.5f, 0.5f};
  return (ThemeManager::instance ? CurrentTheme().lineHighlightOverlay : kGrey).WithAlpha(alpha);
}

std::optional<Color> OverrideColor(std::string_view lineType) {
  const std::vector<std::string_view> fields = Split(OverrideArguments(lineType), '=');
  std::array<int, 4> bytes{0, 0, 0, 128};
  // The arguments start with '=', so the first field is empty and three numbers make four fields:
  // "=255=0=0" is red, with alpha left at 128, about half. A number out of range is clamped, but
  // an unreadable one voids the whole override.
  if (fields.size() < bytes.size()) return std::nullopt;
  for (std::size_t i = 0; i < bytes.size() && i + 1 < fields.size(); ++i) {
    const std::optional<int> byte = ParseInt(fields[i + 1]);
    if (!byte) return std::nullopt;
    bytes[i] = std::clamp(*byte, 0, 255);
  }
  return Color::Bytes(bytes[0], bytes[1], bytes[2], static_cast<float>(bytes[3]) / 255);
}

std::string_view ColorNameOf(std::string_view lineType) {
  const std::string_view arguments = OverrideArguments(lineType);
  // "basic/overrideColorrenban" gives "renban"; with numbers after the word, the answer is
  // "basic".
  const bool isName = !arguments.empty() && !ContainsText(arguments, "=");
  return isName ? arguments : Split(lineType, '/').front();
}

}  // namespace lanternfold
