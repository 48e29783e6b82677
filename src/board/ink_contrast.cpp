#include "board/ink_contrast.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lanternfold {
namespace {

// The board's texts: given digits and cage sums, entered digits, notes and struck-out notes.
constexpr ThemeColor kInks[] = {&Theme::givenText, &Theme::userText, &Theme::noteText,
                                &Theme::negativeNoteText};

float RatioOfLuminances(float one, float other) {
  return (std::max(one, other) + 0.05f) / (std::min(one, other) + 0.05f);
}

// In whole bytes, as a colour written into a text's tags is.
Color Shifted(Color ink, float share, const Theme& theme) {
  const Color away = theme.cellBackground.IsDark() ? kWhite : kBlack;
  const Color shifted = Lerp(ink, away, share);
  const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
  return Color::Bytes(byte(shifted.r), byte(shifted.g), byte(shifted.b), ink.a);
}

}  // namespace

Color ReadableInk(Color ink, std::span<const Color> grounds, const Theme& theme) {
  std::vector<float> luminances;
  luminances.reserve(grounds.size());
  for (const Color ground : grounds) luminances.push_back(ground.Luminance());
  const auto reads = [&](Color candidate) {
    const float luminance = candidate.Luminance();
    return std::ranges::all_of(luminances, [&](float ground) {
      return RatioOfLuminances(luminance, ground) >= kReadableContrast;
    });
  };
  constexpr int kSteps = 40;
  for (int step = 0; step < kSteps; ++step) {
    const Color candidate = Shifted(ink, static_cast<float>(step) / kSteps, theme);
    if (reads(candidate)) return candidate;
  }
  return Shifted(ink, 1, theme);
}

bool IsReadableGround(Color ground, const Theme& theme, float shift) {
  return std::ranges::all_of(kInks, [&](ThemeColor ink) {
    return ContrastRatio(Shifted(theme.*ink, shift, theme), ground) >= kReadableContrast;
  });
}

}  // namespace lanternfold
